#ifndef _BaseXDE_HPart_HeaderFile
#define _BaseXDE_HPart_HeaderFile

#include <BaseXDE_HShape.hxx>

namespace velto {
namespace internal {

//! A document label that is a part (neither assembly nor reference).
class VELTO_EXPORT BaseXDE_HPart : public BaseXDE_HShape
{
public:
    explicit BaseXDE_HPart (const TDF_Label& theLabel) : BaseXDE_HShape (theLabel) {}

    DEFINE_STANDARD_RTTIEXT (BaseXDE_HPart, BaseXDE_HShape)
};

} // namespace internal
} // namespace velto

#endif
