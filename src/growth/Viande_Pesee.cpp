/*
 * Registers the weighing sheet window under its name.
 */
#include "growth/Viande_Pesee.h"

DECLARE_FENETRE(Viande_Pesee)
