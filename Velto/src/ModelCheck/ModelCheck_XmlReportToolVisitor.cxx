/*
 * Describes in the report how each checking tool was set up. Every Visit overload first marks the
 * element with a "type" word through SetType and then adds that tool's settings as further
 * attributes of the same element. Tools without settings to report stop after the type. The
 * attribute names are part of the report's format, so a change here changes what readers of the
 * XML have to look for.
 */
#include <ModelCheck_XmlReportToolVisitor.hxx>

#include <ModelCheck_ContinuityTool.hxx>
#include <ModelCheck_IntersectionTool.hxx>
#include <ModelCheck_OverlapTool.hxx>
#include <ModelCheck_SizeTool.hxx>
#include <ModelCheck_StringMaker.hxx>
#include <ModelCheck_ToleranceTool.hxx>
#include <ModelCheck_TopologyTool.hxx>
#include <ModelCheck_XmlReportText.hxx>

namespace velto {
namespace internal {

namespace {
typedef ModelData_XmlFormatHelper ModelCheck_XmlReportToolVisitor_X;
typedef ModelCheck_XmlReportText  ModelCheck_XmlReportToolVisitor_T;
} // namespace

// Sets the attribute on the element that was handed to the constructor; a later call replaces the
// earlier type, since an element holds one value per attribute name.
void ModelCheck_XmlReportToolVisitor::SetType (const char* theType) const
{
    myElement.setAttribute (ModelCheck_XmlReportToolVisitor_T::Word ("type"), ModelCheck_XmlReportToolVisitor_T::Word (theType));
}

// Surfaces and curves have separate required continuities, so each gets its own attribute, in the
// text form that ModelCheck_StringMaker also supplies for continuity problems.
void ModelCheck_XmlReportToolVisitor::Visit (const ModelCheck_ContinuityTool& theTool) const
{
    SetType ("continuity");
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("surface"),
                                                ModelCheck_StringMaker::Continuity (theTool.SurfaceContinuity()));
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("curve"),
                                                ModelCheck_StringMaker::Continuity (theTool.CurveContinuity()));
}

// The parameter is unnamed because nothing is read from the tool; the type alone describes it.
void ModelCheck_XmlReportToolVisitor::Visit (const ModelCheck_IntersectionTool&) const
{
    SetType ("intersection");
}

void ModelCheck_XmlReportToolVisitor::Visit (const ModelCheck_OverlapTool& theTool) const
{
    SetType ("overlap");
    // The cast fixes the argument type for PasteTo, whatever integer type the tool returns.
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("control-points"),
                                                static_cast<unsigned long> (theTool.ControlPoints()));
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("allowed-overlap"), theTool.AllowedOverlap());
}

// The two limits are bounding box diagonals, one for wires and one for edges, and are written as
// the tool holds them, without scaling.
void ModelCheck_XmlReportToolVisitor::Visit (const ModelCheck_SizeTool& theTool) const
{
    SetType ("size");
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("wire-diag"), theTool.WireBBoxDiagLength());
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("edge-diag"), theTool.EdgeBBoxDiagLength());
}

// Shares the name "control-points" with the overlap tool, so a reader has to look at "type" first
// to know which check the number belongs to.
void ModelCheck_XmlReportToolVisitor::Visit (const ModelCheck_ToleranceTool& theTool) const
{
    SetType ("tolerance");
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("control-points"),
                                                static_cast<unsigned long> (theTool.ControlPoints()));
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("threshold"), theTool.Threshold());
    ModelCheck_XmlReportToolVisitor_X::PasteTo (myElement, ModelCheck_XmlReportToolVisitor_T::Word ("use-same-param"), theTool.UseSameParam());
}

void ModelCheck_XmlReportToolVisitor::Visit (const ModelCheck_TopologyTool&) const
{
    SetType ("topology");
}

} // namespace internal
} // namespace velto
