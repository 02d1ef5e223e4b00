#include "bootclock.h"
