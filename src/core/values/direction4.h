/*
 * Names four directions, numbered clockwise from `Up` at 0 to `Left` at 3.
 */
#pragma once

enum class Direction4 { Up, Right, Down, Left };
