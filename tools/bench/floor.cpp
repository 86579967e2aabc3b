// The least that a card game in a window can cost: a bare SDL program that draws a backdrop and rotated cards.
// Arguments: WIDTH HEIGHT CARD_WIDTH CARD_HEIGHT FRAMES BACKDROP CARD... SIGTERM ends it before its last frame.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "bench/Process.h"

namespace {

// Index in `argv`: the program's name and five numbers come before the backdrop.
constexpr int FirstPicture = 6;
constexpr std::chrono::microseconds FrameTime{16'667};

// Ends the program with SDL's message on null, so callers can use the result unchecked.
template <class T>
T* Checked(T* made) {
    if (made) return made;
    std::cerr << "euchre-bench-floor: " << SDL_GetError() << '\n';
    std::exit(EXIT_FAILURE);
}

/// The cards circle the middle of the window.
void Draw(SDL_Renderer* renderer, std::span<SDL_Texture* const> pictures, SDL_Point window, SDL_Point card, int frame) {
    SDL_RenderCopy(renderer, pictures.front(), nullptr, nullptr);
    const auto cards = pictures.subspan(1);
    // A card at the far left or right lies on its side, so its height counts across the window. In
    // a window 1600 wide with cards 200 high the radius is 700, and such a card reaches from 1400
    // to 1600, just to the edge.
    const double radius = (window.x - card.y) / 2.0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The cards are spread evenly, and 300 frames make one full circle. With 24 cards, card 6
        // starts at 0.25 turns: to the right of the middle, rotated by 90 degrees.
        const double turns = static_cast<double>(i) / static_cast<double>(cards.size()) + frame / 300.0;
        const SDL_Rect place{(window.x - card.x) / 2 + static_cast<int>(radius * std::sin(2 * M_PI * turns)),
                             (window.y - card.y) / 2 - static_cast<int>(radius * std::cos(2 * M_PI * turns)), card.x,
                             card.y};
        SDL_RenderCopyEx(renderer, cards[i], nullptr, &place, 360 * turns, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    // Draw takes the first picture as the backdrop, so there must be at least one.
    if (argc <= FirstPicture) {
        std::cerr << "euchre-bench-floor: this program is for euchre-bench to run\n";
        return EXIT_FAILURE;
    }
    const SDL_Point size{std::atoi(argv[1]), std::atoi(argv[2])};
    const SDL_Point card{std::atoi(argv[3]), std::atoi(argv[4])};
    const int frameCount = std::atoi(argv[5]);

    // SDL reads this hint when a texture is created, so it has to come before the pictures are
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = Checked(SDL_CreateWindow("Floor", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL));
    SDL_Renderer* renderer = Checked(SDL_CreateRenderer(window, -1, 0));
    SDL_GL_SetSwapInterval(1);
    std::vector<SDL_Texture*> pictures;
    for (int i = FirstPicture; i < argc; ++i) pictures.push_back(Checked(IMG_LoadTexture(renderer, argv[i])));

    // The frame at which the launch counts as over. It is left out of `frames_ms`, which stays
    // empty when FRAMES is 0.
    Draw(renderer, pictures, size, card, 0);
    std::cout << std::fixed << R"({"first_frame_at": )" << Bench::NowMilliseconds() << R"(, "frames_ms": [)";
    const double cpuAtStart = Bench::CpuMilliseconds();
    const double wallAtStart = Bench::NowMilliseconds();
    // SDL turns SIGTERM into a quit request, so the loop ends normally and the JSON below is still
    // completed.
    for (int frame = 1; frame <= frameCount && !SDL_QuitRequested(); ++frame) {
        // Counted from the start of the frame, so drawing time comes off the sleep. A frame that
        // overruns is followed at once by the next. The sleep is not part of the printed frame
        // time.
        const auto next = std::chrono::steady_clock::now() + FrameTime;
        const double start = Bench::NowMilliseconds();
        Draw(renderer, pictures, size, card, frame);
        std::cout << (frame > 1 ? ", " : "") << Bench::NowMilliseconds() - start;
        std::this_thread::sleep_until(next);
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Both cover the whole loop with its sleeps, so that their quotient is the share of a core
    // that the floor uses.
    std::cout << R"(], "cpu_ms": )" << Bench::CpuMilliseconds() - cpuAtStart << R"(, "wall_ms": )"
              << Bench::NowMilliseconds() - wallAtStart << R"(, "rss_mb": )" << Bench::ResidentMegabytes()
              << R"(, "renderer": ")" << info.name << "\"}\n";
    SDL_Quit();
}
