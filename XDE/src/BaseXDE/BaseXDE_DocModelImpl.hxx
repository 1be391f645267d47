#ifndef _BaseXDE_DocModelImpl_HeaderFile
#define _BaseXDE_DocModelImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <VeltoHash.hxx>

#include <NCollection_Sequence.hxx>
#include <Quantity_Color.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFPrs_Style.hxx>

#include <unordered_map>

class TDocStd_Application;
class TDocStd_Document;
class XCAFDoc_ColorTool;
class XCAFDoc_LayerTool;
class XCAFDoc_ShapeTool;

namespace velto {
namespace internal {

//! Holds one XDE document: one it created and owns (closed when the holder
//! goes), or one it was given. Lists the document's root shapes and
//! collects, shape by shape, the names, colours and visibility the document
//! gives its shapes.
class VELTO_EXPORT BaseXDE_DocModelImpl
{
public:
    template <typename T>
    using ShapeMap = std::unordered_map<TopoDS_Shape, T, VeltoHash<TopoDS_Shape>, VeltoEqual<TopoDS_Shape>,
                                        Base_Allocator<std::pair<const TopoDS_Shape, T> > >;

    //! Display styles of located shapes (same topology and location; the
    //! orientation is ignored).
    typedef ShapeMap<XCAFPrs_Style>              StyleMap;
    typedef ShapeMap<TCollection_ExtendedString> NameMap;
    typedef ShapeMap<Quantity_Color>             ColorMap;

    //! A new XDE document that the holder owns; its shape labels are not
    //! named automatically (a process-wide kernel switch, left off for every
    //! later document too).
    BaseXDE_DocModelImpl();

    //! Shares the document without owning it; creates its XCAF tools.
    explicit BaseXDE_DocModelImpl (const opencascade::handle<TDocStd_Document>& theDocument);

    virtual ~BaseXDE_DocModelImpl();

    BaseXDE_DocModelImpl (const BaseXDE_DocModelImpl&)            = delete;
    BaseXDE_DocModelImpl& operator= (const BaseXDE_DocModelImpl&) = delete;

    const opencascade::handle<TDocStd_Document>& Document() const { return myDocument; }
    bool IsOwner() const { return myIsOwner; }

    //! A new document of the kernel's XDE application in the "XmlXCAF" format.
    static void CreateDocument (opencascade::handle<TDocStd_Document>& theDocument);

    //! A new document of the application in the format.
    static void CreateDocument (const opencascade::handle<TDocStd_Application>& theApplication,
                                const TCollection_ExtendedString&             theFormat,
                                opencascade::handle<TDocStd_Document>&         theDocument);

    //! Appends the free shape labels (in the shape tool's order) and returns
    //! how many; with theVisibleOnly a label on a hidden layer (or, without
    //! layers of its own, a reference whose referred shape lies on one) is
    //! skipped. 0 for a null document.
    static int Roots (const opencascade::handle<TDocStd_Document>& theDocument,
                      NCollection_Sequence<TDF_Label>&               theLabels,
                      bool                                           theVisibleOnly);

    //! Adds the styles and names of the label and everything below it
    //! (referred shapes, components, sub-shape labels, styled occurrences of
    //! components), each for its shape placed by thePlacement. Later entries
    //! replace earlier ones.
    void CollectAttributes (const TDF_Label&                                theLabel,
                            const TopLoc_Location&                          thePlacement,
                            const opencascade::handle<XCAFDoc_ShapeTool>&  theShapeTool,
                            const opencascade::handle<XCAFDoc_ColorTool>&  theColorTool,
                            const opencascade::handle<XCAFDoc_LayerTool>&  theLayerTool,
                            StyleMap&                                       theStyles,
                            NameMap&                                        theNames) const;

    //! One colour per shape for the labels' shapes: surface colours on shapes
    //! of theSurfaceKind, curve colours on shapes of theCurveKind (TopAbs_SHAPE:
    //! every kind that takes such a colour), inherited from the shapes above,
    //! sub-shapes visited down to theLimitKind. True when any style or name
    //! was collected; false without a document.
    bool ShapeAttributes (const NCollection_Sequence<TDF_Label>& theLabels,
                          ColorMap&                              theColors,
                          NameMap&                               theNames,
                          TopAbs_ShapeEnum                       theSurfaceKind,
                          TopAbs_ShapeEnum                       theCurveKind,
                          TopAbs_ShapeEnum                       theLimitKind) const;

    //! The same over the document's roots (Roots with theVisibleOnly).
    bool ShapeAttributes (ColorMap&        theColors,
                          NameMap&         theNames,
                          bool             theVisibleOnly,
                          TopAbs_ShapeEnum theSurfaceKind,
                          TopAbs_ShapeEnum theCurveKind,
                          TopAbs_ShapeEnum theLimitKind) const;

private:
    opencascade::handle<TDocStd_Document> myDocument;
    bool                                  myIsOwner;
};

} // namespace internal
} // namespace velto

#endif
