#pragma once

namespace Engine {

class IDisk;
class IHttpClient;
class IMachine;
class ISoundDevice;

/// Everything outside the program that the engine relies on. It must outlive the application that it is given to.
struct Host {
    IMachine& machine;
    IHttpClient& http;
    ISoundDevice& sound;
    /// Where the data folder is read and written.
    IDisk& disk;
};

} // namespace Engine
