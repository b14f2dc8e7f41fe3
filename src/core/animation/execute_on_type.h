#pragma once

/// When a component acts without being asked.
enum class ExecuteOnType {
    OnCreation,
    BeforeFirstFrame,  ///< Once everything made with it has been created.
    Manual,
};
