#ifndef _BaseXDE_HShapeFactory_HeaderFile
#define _BaseXDE_HShapeFactory_HeaderFile

#include <BaseXDE_HShape.hxx>

namespace velto {
namespace internal {

//! Wraps a label in the handle of its kind.
class VELTO_EXPORT BaseXDE_HShapeFactory
{
public:
    //! An assembly handle for an assembly label, else an instance handle for
    //! a reference label, else a part handle.
    static opencascade::handle<BaseXDE_HShape> New (const TDF_Label& theLabel);
};

} // namespace internal
} // namespace velto

#endif
