#pragma once

/// What a storage's zone lets a pawn do.
enum class StoragePermissions : int { None, Deposit, Withdraw };
