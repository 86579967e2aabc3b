// Tells the ads plug-in which mediation setups it can run.
#pragma once

namespace Generated {

class MediationInitializer {
public:
    /// The start-up hook, before the first scene. A failure is logged, and leaves the later adapters out.
    static void RegisterAdapters();
};

}  // namespace Generated
