#ifndef _BaseXDE_HAssembly_HeaderFile
#define _BaseXDE_HAssembly_HeaderFile

#include <BaseXDE_HShape.hxx>

namespace velto {
namespace internal {

//! A document label that is an assembly.
class VELTO_EXPORT BaseXDE_HAssembly : public BaseXDE_HShape
{
public:
    explicit BaseXDE_HAssembly (const TDF_Label& theLabel) : BaseXDE_HShape (theLabel) {}

    DEFINE_STANDARD_RTTIEXT (BaseXDE_HAssembly, BaseXDE_HShape)
};

} // namespace internal
} // namespace velto

#endif
