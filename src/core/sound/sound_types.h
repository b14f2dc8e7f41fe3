#pragma once

// Each of these but the last two is a position in a list of sounds, so the order is part of the content format.

enum class ButtonSoundType { DefaultClick, Settings, Confirm, Back };
enum class CarJobStageSound { JobReadyToStart, JobStageStart, JobStageDone, JobDone, JobDoneMoney };
enum class CarBehaviourSoundType { Leave, Rotate };
enum class UpgradeSoundType { Worker, Construction };
enum class InteractableSoundType { Junk, Unlock };

enum class PawnSoundType { Player, Worker, Client };

/// The kind of place the player is in, which decides the background sound.
enum class AmbientState { Garage, Scrapyard, OutDoors, Office, Warehouse };

// The game's own enumerations. Sound uses their values only as positions in its lists.
enum class GameScreenType : int;
enum class ResourceType : int;
