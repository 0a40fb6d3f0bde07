// The field lists of Mercenaries's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
