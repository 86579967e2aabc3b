// Connects the game flow to the prompts and the analytics, which stand above it.
#pragma once

namespace App {

void WirePromptsAndAnalytics();

}  // namespace App
