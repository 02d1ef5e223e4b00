#include "failurereport.h"
