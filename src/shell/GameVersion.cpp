#include "GameVersion.hpp"
