/*
 * Walks the shape tree of an XDE document from its free shapes and displays every leaf part in an
 * interactive context. Show recurses through assemblies, multiplying placements on the way down,
 * and at a part it creates a meshed master object the first time and a connected copy every time.
 * All the work is done in the constructor, so the shape tool, context and mesh settings must be
 * set before the walk begins. The viewer is not updated; the caller has to redraw.
 */
#ifndef _ModelPrsGL_KernelDisplay_HeaderFile
#define _ModelPrsGL_KernelDisplay_HeaderFile

// The kernel's own display of an XDE document, the peer of the scene in the
// oracle tests and in the first-frame benchmark: one object per part, meshed
// once, shown through a connected copy at each placement.

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <NCollection_DataMap.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_AISObject.hxx>

namespace VeltoTest {

class ModelPrsGLKernelDisplay
{
public:
    //! Meshes each part with the kernel's mesher (absolute deflection, angle
    //! in radians, in parallel over faces as its presentations do) and shows
    //! the copies shaded; theSelectionMode -1 shows them without picking.
    ModelPrsGLKernelDisplay (const Handle(TDocStd_Document)&       theDoc,
                             const Handle(AIS_InteractiveContext)& theContext,
                             double                                theDeflection,
                             double                                theAngle,
                             int                                   theSelectionMode = -1)
        : myTool (XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())),
          myContext (theContext),
          myDeflection (theDeflection),
          myAngle (theAngle),
          mySelectionMode (theSelectionMode)
    {
        TDF_LabelSequence aRoots;
        myTool->GetFreeShapes (aRoots);
        for (TDF_LabelSequence::Iterator anIter (aRoots); anIter.More(); anIter.Next()) {
            // Free shapes are the top-level ones, so the walk starts from an identity placement.
            Show (anIter.Value(), TopLoc_Location());
        }
    }

    // Counts distinct part labels, not placements: a bolt used four times adds one here and four
    // copies to the context.
    int Parts() const { return myMasters.Extent(); }

private:
    // Displays the shape under theLabel. theLocation is the placement accumulated from the
    // parents, not including the label's own.
    void Show (const TDF_Label& theLabel, const TopLoc_Location& theLocation)
    {
        TDF_Label       aLabel    = theLabel;
        TopLoc_Location aLocation = theLocation;
        // A component label only points to a shape and holds its placement. The shape, and the key
        // for myMasters, is the referred label, which is what lets repeated uses share one master.
        if (XCAFDoc_ShapeTool::IsReference (theLabel)) {
            XCAFDoc_ShapeTool::GetReferredShape (theLabel, aLabel);
            // The parent's placement goes on the left, as locations are applied from right to
            // left. With a parent moved by 10 in X and a component moved by 5 the part lands at
            // 15; with rotations the order changes the result.
            aLocation = theLocation * XCAFDoc_ShapeTool::GetLocation (theLabel);
        }
        if (XCAFDoc_ShapeTool::IsAssembly (aLabel)) {
            TDF_LabelSequence aComponents;
            XCAFDoc_ShapeTool::GetComponents (aLabel, aComponents);
            for (TDF_LabelSequence::Iterator anIter (aComponents); anIter.More(); anIter.Next()) {
                Show (anIter.Value(), aLocation);
            }
            // An assembly has no object of its own, since its parts are displayed by the
            // recursion.
            return;
        }
        if (!myMasters.IsBound (aLabel)) {
            // Meshing happens in the constructor of this temporary, and the triangles are stored
            // in the shape's faces, where the presentation finds them. The false makes the
            // deflection absolute, the last true turns on parallel meshing.
            BRepMesh_IncrementalMesh (XCAFDoc_ShapeTool::GetShape (aLabel), myDeflection, false, myAngle, true);
            Handle(XCAFPrs_AISObject) aNew = new XCAFPrs_AISObject (aLabel);
            // Stops the presentation from meshing again with its own deflection, which would
            // replace the requested one. It also means that the mesh must already exist when the
            // part is displayed.
            aNew->Attributes()->SetAutoTriangulation (false);
            myMasters.Bind (aLabel, aNew);
        }
        // The reference points into the map. It stays good because nothing more is bound before
        // this call returns.
        const Handle(XCAFPrs_AISObject)& aMaster = myMasters.Find (aLabel);
        Handle(AIS_ConnectedInteractive) aCopy = new AIS_ConnectedInteractive();
        // The copy reuses the master's presentation under its own transformation. The master
        // itself is never displayed.
        aCopy->Connect (aMaster, aLocation.Transformation());
        // The last argument defers the viewer update, so a large document does not cause one
        // redraw per part.
        myContext->Display (aCopy, AIS_Shaded, mySelectionMode, false);
    }

    Handle(XCAFDoc_ShapeTool)                                                     myTool;
    Handle(AIS_InteractiveContext)                                                myContext;
    double                                                                        myDeflection;
    double                                                                        myAngle;
    int                                                                           mySelectionMode;
    // Keyed by the referred part label, never by a component label.
    NCollection_DataMap<TDF_Label, Handle(XCAFPrs_AISObject), TDF_LabelMapHasher> myMasters;
};

} // namespace VeltoTest

#endif
