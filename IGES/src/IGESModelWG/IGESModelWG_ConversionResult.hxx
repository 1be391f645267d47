#ifndef _IGESModelWG_ConversionResult_HeaderFile
#define _IGESModelWG_ConversionResult_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! What the product structure conversion keeps for one element.
class VELTO_EXPORT IGESModelWG_ConversionResult
{
public:
    virtual ~IGESModelWG_ConversionResult() {}
};

} // namespace internal
} // namespace velto

#endif
