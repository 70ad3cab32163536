#pragma once

/// The preference in which the loading state leaves the installation's identity for the analytics adapters.
inline constexpr const char* APPLICATION_IDENTITY_KEY = "ApplicationIdentity";
