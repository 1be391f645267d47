#ifndef _ModelData_LayerNameComparator_HeaderFile
#define _ModelData_LayerNameComparator_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Layer;

//! Orders layers by name: the UTF-16 code units compared one by one as
//! unsigned values, a name that is a prefix of another first (for writers
//! that list layers in a stable order).
struct VELTO_EXPORT ModelData_LayerNameComparator
{
    bool operator() (const ModelData_Layer& theLeft, const ModelData_Layer& theRight) const;
};

} // namespace velto

#endif
