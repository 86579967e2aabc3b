// Shows in the module report that the group events are switched off.
#pragma once

namespace Tessora::Modules::Wendrix {

class PlaceholderWendrix {};

}  // namespace Tessora::Modules::Wendrix
