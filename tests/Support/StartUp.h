#pragma once

#include "Services/Configs/ConfigProvider.h"
#include "Services/Initilization/InitializationManager.h"
#include "Support/TestWorld.h"

#include <functional>

namespace Testing {

/// Binds the config provider and these services, and runs their start-up steps as the loading screen does. `configs`
/// are the elements of the config collection, as JSON. Throws the failure of a step. For test programs that link
/// `Services`. `prepare` sees the started container before the first step runs.
template <class... Services>
void StartServices(TestWorld& world, std::string_view configs = "",
                   const std::function<void(Engine::Container&)>& prepare = {}) {
    world.WriteAsset("Config Collection.json",
                     fmt::format(R"({{"class": "ConfigCollection", "Configs": [{}]}})", configs));
    Engine::Container& container = world.GetContainer();
    container.BindSingle<Trelvik::Configs::ConfigProvider>();
    (container.BindSingle<Services>(), ...);
    container.BindSingle<Trelvik::Initilization::InitializationManager>();
    container.Start();
    if (prepare) {
        prepare(container);
    }

    const Engine::Task<> startUp = container.Resolve<Trelvik::Initilization::IInitializationManager>().Execute();
    if (!world.RunUntil([&] { return startUp.IsCompleted(); })) {
        throw Engine::TimeoutException("The services did not start");
    }
    startUp.GetResult();
}

} // namespace Testing
