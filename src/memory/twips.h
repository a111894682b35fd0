#pragma once
#include "core/twips.h"
