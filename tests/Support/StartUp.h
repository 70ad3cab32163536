#pragma once

#include "Services/Configs/ConfigProvider.h"
#include "Services/Initilization/InitializationManager.h"
#include "Support/TestWorld.h"

namespace Testing {

/// Binds the config provider and these services, and runs their start-up steps as the loading screen does. `configs`
/// are the elements of the config collection, as JSON. Throws the failure of a step. For test programs that link
/// `Services`.
template <class... Services>
void StartServices(TestWorld& world, std::string_view configs = "") {
    world.WriteAsset("Config Collection.json",
                     fmt::format(R"({{"class": "ConfigCollection", "Configs": [{}]}})", configs));
    Engine::Container& container = world.GetContainer();
    container.BindSingle<Trelvik::Configs::ConfigProvider>();
    (container.BindSingle<Services>(), ...);
    container.BindSingle<Trelvik::Initilization::InitializationManager>();
    container.Start();

    const Engine::Task<> startUp = container.Resolve<Trelvik::Initilization::IInitializationManager>().Execute();
    if (!world.RunUntil([&] { return startUp.IsCompleted(); })) {
        throw Engine::TimeoutException("The services did not start");
    }
    startUp.GetResult();
}

} // namespace Testing
