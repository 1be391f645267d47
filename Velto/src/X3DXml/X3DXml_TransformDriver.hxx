/*
 * Declares the writer for grouping transforms, built on the grouping node writer rather than the
 * plain one. The virtual type and name queries forward to static functions, which can be called
 * without a driver object.
 */
#ifndef _X3DXml_TransformDriver_HeaderFile
#define _X3DXml_TransformDriver_HeaderFile

#include <X3DXml_X3DGroupingNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D Transform nodes; centre and translation are divided by the unit coefficient.
class VELTO_EXPORT X3DXml_TransformDriver : public X3DXml_X3DGroupingNodeDriver
{
public:
    //! X3DGrouping_Transform.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "Transform"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // theMapper must not be null, since the implementation reads the unit coefficient from it.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_TransformDriver, X3DXml_X3DGroupingNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
