#ifndef _ModelPrs_AISLabel_HeaderFile
#define _ModelPrs_AISLabel_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_NoAssignment.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <PrsDim_Dimension.hxx>
#include <Quantity_Color.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <string>
#include <utility>
#include <vector>

class Graphic3d_Group;
class Prs3d_Drawer;
class Select3D_SensitiveGroup;

namespace velto {
namespace internal {

class ModelPrs_AISLabel;
DEFINE_STANDARD_HANDLE (ModelPrs_AISLabel, PrsDim_Dimension)

//! Annotation text lying in a plane (PMI and the like): texts with optional
//! leaders, plus the polylines and filled triangles of the same annotation.
//! It borrows the kernel dimension's plane, aspects, selection geometry and
//! owners, and measures nothing.
class VELTO_EXPORT ModelPrs_AISLabel : public PrsDim_Dimension, public Base_NoAssignment
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISLabel, PrsDim_Dimension)

public:
    //! One text of a label; also the text record of the manipulator.
    struct VELTO_EXPORT LabelData
    {
        LabelData();

        TCollection_ExtendedString Text;
        gp_Pnt                     Position;
        gp_Dir                     Direction;
        float                      Height;
        //! 2D text only; empty means "ModelPrs_PMIFont".
        TCollection_AsciiString    Font;
        Quantity_Color             Color;
        ModelData_PolyLineSet      Outline;
        bool                       Is3d;
        bool                       HasFootnote;
        gp_Pnt                     FootnoteAnchor;
        //! Carries placed 3D text from the label frame to the display frame.
        gp_Trsf                    Transformation;
    };

    typedef std::vector<LabelData, Base_Allocator<LabelData> > LabelVector;
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > Utf8String;

    ModelPrs_AISLabel (const gp_Pln& thePlane, const LabelVector& theLabels,
                       const ModelData_PolyLineSet& thePolyLines,
                       const ModelData_IndexedTriangleSet& theTriangles);

    void SetLabelData (const gp_Pln& thePlane, const LabelVector& theLabels,
                       const ModelData_PolyLineSet& thePolyLines,
                       const ModelData_IndexedTriangleSet& theTriangles);

    void SetUpDrawer();

    //! Recolours lines and filled areas (not texts); callers redisplay.
    void SetColor (const Quantity_Color& theColor) override;

    Standard_Boolean CheckPlane (const gp_Pln& thePlane) const override;

    Standard_Real ComputeValue() const override { return 0.0; }

    bool IsEmpty() const;

    //! The one selection highlight of every label and of the kit's dimensions,
    //! created once whichever thread asks first.
    static const Handle(Prs3d_Drawer)& CustomizedHighlightDrawer();

    //! 3D: bytes times the B-rep font's cell width (font units); 2D: the sum
    //! of the 2D font's advances of successive bytes.
    double CalculateTextLength (const Utf8String& theUtf8Text);

    //! Builds the 3D texts once.
    void Precompute();

    const LabelVector& Labels() const { return myLabels; }
    const ModelData_PolyLineSet& PolyLines() const { return myPolyLines; }
    const ModelData_IndexedTriangleSet& Triangles() const { return myTriangles; }
    const std::vector<TopoDS_Shape>& TextShapes() const { return myTextShapes; }
    const std::vector<std::pair<double, double> >& TextSizes() const { return myTextSizes; }
    //! Centre, direction, width and height of each drawn text.
    size_t NbTextSelections() const { return myTextSelection.size(); }
    void TextSelection (size_t theIndex, gp_Pnt& thePos, gp_Dir& theDir, double& theWidth, double& theHeight) const;
    bool IsSelectionGeometryComputed() const { return mySelectionGeom.IsComputed; }
    int NbSelectionCurves() const { return mySelectionGeom.DimensionLine.Length(); }

    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;

public:
    void ComputePolyLines (const Handle(Prs3d_Presentation)& thePrs, int theMode);
    void ComputeTriangles (const Handle(Prs3d_Presentation)& thePrs, int theMode);
    void ComputeText (const Handle(Prs3d_Presentation)& thePrs, int theMode);
    void ComputeFootnoteForText (const Handle(Prs3d_Presentation)& thePrs, int theMode, const LabelData& theLabel);
    void Compute3dText (const Handle(Prs3d_Presentation)& thePrs, int theMode, const LabelData& theLabel, size_t theIndex);
    void Compute2dText (const Handle(Prs3d_Presentation)& thePrs, int theMode, const LabelData& theLabel);

    void ComputeDimensionLineAndArrowSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                const Handle(SelectMgr_EntityOwner)& theOwner);
    void ComputeDimensionLineSensitives (const Handle(Select3D_SensitiveGroup)& theGroup,
                                         const Handle(SelectMgr_EntityOwner)& theOwner);
    void ComputeArrowSensitives (const Handle(Select3D_SensitiveGroup)& theGroup,
                                 const Handle(SelectMgr_EntityOwner)& theOwner);
    void ComputeTrianglesSelection (const Handle(SelectMgr_Selection)& theSelection,
                                    const Handle(SelectMgr_EntityOwner)& theOwner);
    void ComputeTextSelection (const Handle(SelectMgr_Selection)& theSelection,
                               const Handle(SelectMgr_EntityOwner)& theOwner);

private:
    //! The entry of myTextShapes and myTextSizes of a 3D record; -1 when none.
    int textShapeIndex (size_t theLabel) const;

private:
    LabelVector                                  myLabels;
    ModelData_IndexedTriangleSet                 myTriangles;
    ModelData_PolyLineSet                        myPolyLines;
    std::vector<TopoDS_Shape>                    myTextShapes;
    std::vector<std::pair<double, double> >      myTextSizes;
    std::vector<SelectionGeometry>               myTextSelection;
};

} // namespace internal
} // namespace velto

#endif
