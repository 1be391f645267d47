#ifndef _BaseXDE_HInstance_HeaderFile
#define _BaseXDE_HInstance_HeaderFile

#include <BaseXDE_HShape.hxx>

namespace velto {
namespace internal {

//! A document label that is a reference: a component of an assembly.
class VELTO_EXPORT BaseXDE_HInstance : public BaseXDE_HShape
{
public:
    explicit BaseXDE_HInstance (const TDF_Label& theLabel) : BaseXDE_HShape (theLabel) {}

    DEFINE_STANDARD_RTTIEXT (BaseXDE_HInstance, BaseXDE_HShape)
};

} // namespace internal
} // namespace velto

#endif
