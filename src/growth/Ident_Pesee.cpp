/*
 * Hands the litter's weighing sheet window to the DECLARE_FENETRE macro.
 */
#include "growth/Ident_Pesee.h"

DECLARE_FENETRE(Ident_Pesee)
