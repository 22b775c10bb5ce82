#pragma once

#include "ui/Navigation.h"
