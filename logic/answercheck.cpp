#include "answercheck.h"
