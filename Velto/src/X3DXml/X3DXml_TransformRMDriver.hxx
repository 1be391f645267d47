/*
 * Declares the reader for grouping transforms, which extends the grouping node reader with the
 * transform's own fields. The static type and name functions back the virtual ones, so a lookup by
 * class and one through an object give the same answer.
 */
#ifndef _X3DXml_TransformRMDriver_HeaderFile
#define _X3DXml_TransformRMDriver_HeaderFile

#include <X3DXml_X3DGroupingNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D Transform nodes; centre and translation are multiplied by the unit coefficient.
class VELTO_EXPORT X3DXml_TransformRMDriver : public X3DXml_X3DGroupingNodeRMDriver
{
public:
    //! X3DGrouping_Transform.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "Transform".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    // theNode must already hold a transform, such as one from NewEmpty, because the implementation
    // casts it without a check.
    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_TransformRMDriver, X3DXml_X3DGroupingNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
