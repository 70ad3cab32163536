#pragma once

namespace Engine {

class IHttpClient;
class IMachine;
class ISoundDevice;

/// Everything outside the program that the engine relies on. It must outlive the application that it is given to.
struct Host {
    IMachine& machine;
    IHttpClient& http;
    ISoundDevice& sound;
};

} // namespace Engine
