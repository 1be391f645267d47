#ifndef _BaseXDE_DocumentVisitorApplier_HeaderFile
#define _BaseXDE_DocumentVisitorApplier_HeaderFile

#include <Base_Macro.hxx>

#include <NCollection_Sequence.hxx>
#include <Standard_Handle.hxx>
#include <TDF_Label.hxx>

class TDocStd_Document;

namespace velto {
namespace internal {

//! Depth-first walk over the assembly structure of an XDE document.
class VELTO_EXPORT BaseXDE_DocumentVisitorApplier
{
public:
    //! What the walk calls. Visitors are owned and destroyed by their
    //! concrete type.
    class VELTO_EXPORT ShapeVisitor
    {
    public:
        virtual void VisitPart (const TDF_Label& theLabel) = 0;
        //! True: visit the components.
        virtual bool VisitAssemblyEnter (const TDF_Label& theLabel) = 0;
        virtual void VisitAssemblyLeave (const TDF_Label& theLabel) = 0;
        //! True: visit this component.
        virtual bool VisitAssemblyComponentEnter (const TDF_Label& theLabel) = 0;
        virtual void VisitAssemblyComponentLeave (const TDF_Label& theLabel) = 0;
        //! True: visit the referred shape.
        virtual bool VisitInstanceEnter (const TDF_Label& theLabel) = 0;
        virtual void VisitInstanceLeave (const TDF_Label& theLabel) = 0;

    protected:
        ~ShapeVisitor() = default;
    };

    //! A reference gives instance enter, its referred shape, instance leave;
    //! an assembly gives assembly enter, for each component component enter,
    //! the component, component leave, then assembly leave; anything else is
    //! a part. Leave operations come whatever the enter operations answered.
    static void Accept (ShapeVisitor& theVisitor, const TDF_Label& theLabel);

    //! Each label in order.
    static void Accept (ShapeVisitor& theVisitor, const NCollection_Sequence<TDF_Label>& theLabels);

    //! The document's root shapes (BaseXDE_DocModelImpl::Roots), in order.
    static void Accept (ShapeVisitor& theVisitor, const opencascade::handle<TDocStd_Document>& theDocument, bool theVisibleOnly);
};

} // namespace internal
} // namespace velto

#endif
