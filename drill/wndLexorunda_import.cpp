// File > Import text file.
#include "drill/wndLexorunda.h"
#include "vocabulary/wndImport.h"

bool wndLexorunda::_mImporttextfile_Action()
{
    wndImport::showModal();
    return false;
}
