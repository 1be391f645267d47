/*
 * Converts one JT PMI segment into the model's PMI table when Feed is called. Views come first,
 * then reference geometry, coordinate systems and generic entities, and last the associations,
 * which link what the earlier steps made. Two maps local to Feed, keyed by entity address, carry
 * the results to that last step. Links to shapes go to a PMI context, which must be installed
 * through the constructor, CreatePMIContext or PopulatePMIContextMap before Feed runs; without one
 * they are skipped. Lengths are multiplied by the unit coefficient on the way.
 */
#include <JTModelXDEG_PMITableProvider.hxx>

#include <JTModelXDEG_AssemblyPMIContext.hxx>
#include <JTModelXDEG_LSGConverterContext.hxx>
#include <JTModelXDEG_PMISemanticAttributeCollector.hxx>
#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTDS_SingleElementSegment.hxx>
#include <JTE_PMITableMetaDataElement.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIOutline.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PropertyTable.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

#include <cfloat>
#include <cmath>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

typedef JTE_PMITableMetaDataElement JTModelXDEG_PMIElement;

// Groups the numeric entity codes into PMI types. A code that is not listed gives the undefined
// type, and Feed still converts such an entity. The type matters beyond the label, since the
// semantic collector accepts some keys only for certain types.
ModelData_PMIType JTModelXDEG_PMITableProvider_Type (int theCode)
{
    switch (theCode) {
        case 256: case 257: case 258: case 565: case 569: case 576: case 577: return ModelData_PMIT_Note;
        case 128: case 130: return ModelData_PMIT_Dimension;
        case 260: return ModelData_PMIT_CoordinateSystem;
        case 774: return ModelData_PMIT_CenterLine;
        case 264: case 272: case 273: case 274: return ModelData_PMIT_ReferenceGeometry;
        case 66: case 289: case 290: case 292: case 296: return ModelData_PMIT_MeasurementPoint;
        case 68: case 132: case 136: case 288: return ModelData_PMIT_Datum;
        case 129: case 776: return ModelData_PMIT_FeatureControlFrame;
        case 2: case 4: case 8: case 16: case 17: case 18: case 20: case 24: case 32: case 33: return ModelData_PMIT_Weld;
        case 65: return ModelData_PMIT_SurfaceFinish;
        case 773: return ModelData_PMIT_Section;
        case 276: return ModelData_PMIT_UserDefined;
        default: return ModelData_PMIT_Undefined;
    }
}

Base_UTF16String JTModelXDEG_PMITableProvider_String (const JTModelXDEG_PMIElement& theElement, int theIndex)
{
    return Base_UTF16String (theElement.GetString (theIndex));
}

//! The camera of a model view: eye and target scaled, the up direction
//! from the frame that turns Z onto the eye direction and then by minus the
//! view's angle about it.
ModelData_PMICamera JTModelXDEG_PMITableProvider_Camera (const JTModelXDEG_PMIElement::ModelView& theView, double theScale)
{
    // Only positions take the scale; the eye direction is a pure direction and is used as it is.
    const ModelData_Point anEye (theView.EyePosition.X * theScale, theView.EyePosition.Y * theScale, theView.EyePosition.Z * theScale);
    const ModelData_Point aTarget (theView.TargetPoint.X * theScale, theView.TargetPoint.Y * theScale, theView.TargetPoint.Z * theScale);
    gp_XYZ                aDirection (theView.EyeDirection.X, theView.EyeDirection.Y, theView.EyeDirection.Z);
    // gp_Dir throws for a vector of zero length. Written as a negated comparison, the test also
    // catches NaN, which compares false with everything; the second part catches infinity. Such a
    // view looks along +Z.
    if (!(aDirection.SquareModulus() > DBL_MIN) || !std::isfinite (aDirection.SquareModulus())) {
        aDirection.SetCoord (0., 0., 1.);
    }
    const gp_Dir d (aDirection);
    gp_Ax3       aFrame;
    const double anAngle = gp::DZ().Angle (d);
    aFrame.Rotate (gp_Ax1 (gp::Origin(), gp::DY()), anAngle);
    // The view's angle is in degrees and the rotation needs radians: 90 gives about 1.5708. An
    // angle that is not finite counts as 0, so it cannot spoil the frame.
    const double aViewAngle = std::isfinite (theView.Angle) ? theView.Angle / 180.0 * 3.141592653589793 : 0.0;
    aFrame.Rotate (gp_Ax1 (gp::Origin(), d), -aViewAngle);
    gp_Dir       anUp      = aFrame.YDirection();
    const double anUpAngle = d.Angle (anUp);
    // An up direction along the line of sight defines no orientation, so within 0.001 radians of
    // parallel the reversed X axis is taken. For the eye direction (0, 1, 0) and view angle 0, the
    // 90 degree turn about Y leaves Y alone, parallel to the direction, and moves X to -Z; the
    // reversed axis gives an up of +Z.
    if (anUpAngle <= 0.001 || 3.141592653589793 - anUpAngle <= 0.001) {
        anUp = aFrame.XDirection().Reversed();
    }
    return ModelData_PMICamera (anEye, aTarget, ModelData_Direction (anUp.X(), anUp.Y(), anUp.Z()));
}

} // namespace

// Nothing is read here; the segment's element is first asked for by the methods below. The context
// may be null.
JTModelXDEG_PMITableProvider::JTModelXDEG_PMITableProvider (const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                                            const JT_ReaderParameters&                            theParameters,
                                                            const std::shared_ptr<JTModelXDEG_BasePMIContext>&    theContext,
                                                            double                                                theUnitCoef)
    : mySegment (theSegment), myParameters (theParameters), myContext (theContext), myUnitCoef (theUnitCoef)
{}

JTModelXDEG_PMITableProvider::~JTModelXDEG_PMITableProvider() {}

// Tells whether the table links PMI to shapes at all, so a caller can find out without running
// Feed. Only destinations are looked at; Feed also tests the source, so true does not promise that
// a link will be recorded.
bool JTModelXDEG_PMITableProvider::HasAssociations() const
{
    const opencascade::handle<JTE_PMITableMetaDataElement> anElement =
        mySegment.IsNull() ? opencascade::handle<JTE_PMITableMetaDataElement>()
                           : opencascade::handle<JTE_PMITableMetaDataElement>::DownCast (mySegment->Element());
    if (anElement.IsNull()) {
        return false;
    }
    for (const JTE_PMITableMetaDataElement::PMIAssociation_type& anAssociation : anElement->Associations) {
        // Bits 24 to 30 hold the type, and the mask drops the top bit: 0x10000007 gives 16.
        const int aType = (anAssociation.Destination >> 24) & 0x7F;
        // The same four destination types that Feed turns into shape links: 14 vertex, 16 face, 15
        // and 19 edge.
        if (aType == 14 || aType == 15 || aType == 16 || aType == 19) {
            return true;
        }
    }
    return false;
}

// Installs a context for a single part and shares it with the caller. Call it before Feed, which
// only adds associations to the context present at that time. It replaces any context set earlier.
std::shared_ptr<JTModelXDEG_PartPMIContext> JTModelXDEG_PMITableProvider::CreatePMIContext (const ModelData_PMITable& theTable)
{
    const std::shared_ptr<JTModelXDEG_PartPMIContext> aContext = std::make_shared<JTModelXDEG_PartPMIContext> (theTable);
    myContext                                                  = aContext;
    return aContext;
}

// The assembly counterpart of CreatePMIContext: also to be called before Feed, and also replacing
// the current context. It registers a part context in theContext for each string that is
// recognised as a part name, and returns how many part contexts the assembly context holds.
size_t JTModelXDEG_PMITableProvider::PopulatePMIContextMap (const ModelData_PMITable&                               theTable,
                                                            const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext)
{
    const std::shared_ptr<JTModelXDEG_AssemblyPMIContext> anAssembly = std::make_shared<JTModelXDEG_AssemblyPMIContext> (theTable);
    // Set before the element is checked, so the provider has an assembly context even when the
    // method returns 0 for a segment without a PMI table.
    myContext                                                        = anAssembly;
    const opencascade::handle<JTE_PMITableMetaDataElement> anElement =
        mySegment.IsNull() ? opencascade::handle<JTE_PMITableMetaDataElement>()
                           : opencascade::handle<JTE_PMITableMetaDataElement>::DownCast (mySegment->Element());
    if (anElement.IsNull()) {
        return 0;
    }
    for (const TCollection_ExtendedString& aText : anElement->Strings) {
        TCollection_ExtendedString aName;
        // The string table mixes part names with other texts; IsPartName both tests a string and
        // fills in the name to register.
        if (JTModelXDEG_AssemblyPMIContext::IsPartName (aText, aName)) {
            theContext->EmplacePMIContext (aName, anAssembly->GetPartPMIContext (aName));
        }
    }
    return anAssembly->NumberOfPartPMIContexts();
}

// Appends to theTable and leaves it unchanged when the segment or its PMI element is missing. The
// order of the loops matters: the associations at the end can only find views and items that were
// put into the maps before.
void JTModelXDEG_PMITableProvider::Feed (ModelData_PMITable& theTable)
{
    if (mySegment.IsNull()) {
        return;
    }
    VELTO_LOG_TRACE ("Converting PMI data segment, guid: " << mySegment->SegmentId().ToString());
    const opencascade::handle<JTE_PMITableMetaDataElement> anElement =
        opencascade::handle<JTE_PMITableMetaDataElement>::DownCast (mySegment->Element());
    if (anElement.IsNull()) {
        return;
    }
    const double                                                             s = myUnitCoef;
    // The keys are addresses of entities inside anElement, which the handle keeps alive for the
    // whole method. The association loop looks them up with the pointers that
    // EntityFromAssociation returns.
    std::unordered_map<const JTModelXDEG_PMIElement::BasePMIEntity*, ModelData_PMISavedView> aViews;
    std::unordered_map<const JTModelXDEG_PMIElement::BasePMIEntity*, ModelData_PMIData>      anItems;

    for (const JTModelXDEG_PMIElement::ModelView& aView : anElement->ModelViews) {
        const ModelData_PMISavedView aSaved (JTModelXDEG_PMITableProvider_Camera (aView, s),
                                             JTModelXDEG_PMITableProvider_String (*anElement, aView.NameStringId));
        aViews.emplace (&aView, aSaved);
        theTable.AddView (aSaved);
    }

    // Shared by the entity kinds that consist of polylines and a name. An entity without polylines
    // is left out of both the table and the map, so an association that starts from it is ignored.
    auto anOutlined = [&] (const JTModelXDEG_PMIElement::BasePMIEntity& theEntity, ModelData_PMIType theType, int theName) {
        ModelData_PMIOutline anOutline;
        theEntity.ConvertPolylineData (anOutline, s);
        if (anOutline.IsNull()) {
            return;
        }
        ModelData_PMIGraphicalElement aGraphics;
        aGraphics.AddComponent (ModelData_PMIOutlinedComponent (anOutline));
        ModelData_PMIData anItem (theType, JTModelXDEG_PMITableProvider_String (*anElement, theName));
        anItem.SetGraphicalElement (aGraphics);
        anItems.emplace (&theEntity, anItem);
        theTable.Add (anItem);
    };
    // These two kinds get a fixed type, whereas the generic entities below derive theirs from a
    // code.
    for (const JTModelXDEG_PMIElement::ReferenceGeometry& anEntity : anElement->Entities.ReferenceGeometry) {
        anOutlined (anEntity, ModelData_PMIT_ReferenceGeometry, anEntity.Data.NameStringId);
    }
    for (const JTModelXDEG_PMIElement::CoordinateSystem& anEntity : anElement->Entities.CoordinateSystem) {
        anOutlined (anEntity, ModelData_PMIT_CoordinateSystem, anEntity.GetNameStringID());
    }

    for (const JTModelXDEG_PMIElement::GenericPMIEntity& anEntity : anElement->GenericEntities) {
        const int                     aCode = anEntity.EntityType;
        const ModelData_PMIType       aType = JTModelXDEG_PMITableProvider_Type (aCode);
        ModelData_PMIGraphicalElement aGraphics;
        ModelData_PMIData             anItem (aType, JTModelXDEG_PMITableProvider_String (*anElement, anEntity.Data.NameStringId));
        // Registered for every generic entity, before it is known whether the item has content. An
        // association can thus find an item that is not added to the table in the end.
        anItems.emplace (&anEntity, anItem);
        // The three excluded codes never get a plane, and neither does an entity with an invalid
        // frame. Their texts are skipped as well, because text positions are two-dimensional and
        // need the plane; their own polylines are still converted below.
        if (aCode != 272 && aCode != 273 && aCode != 774 && anEntity.Data.Frame.IsValid()) {
            const gp_Ax3                   aFrame = JTModelXDEG_PMIElement::GenericPMIEntity::ConvertFrame (anEntity.Data.Frame, s);
            // The extra parentheses are needed: without them the line would parse as the
            // declaration of a function named aPlane.
            const ModelData_PMIPlane       aPlane ((ModelData_Plane (ModelData_Axis3Placement (aFrame))));
            aGraphics.SetPlane (aPlane);
            theTable.AddPlane (aPlane);
            for (const JTModelXDEG_PMIElement::TextData2D_type& aText : anEntity.Data.Texts) {
                ModelData_PMITextComponent aComponent;
                const Base_UTF16String     aString = JTModelXDEG_PMITableProvider_String (*anElement, aText.StringId);
                aComponent.SetText (aString);
                // Text height and the text box origin are lengths too: with a coefficient of 10,
                // an origin of (2, 3) becomes (20, 30).
                aComponent.SetFontSize (static_cast<float> (s) * anEntity.Data.TextHeight);
                aComponent.SetTextOrigin (ModelData_Point2d (s * aText.TextBox.Values[0], s * aText.TextBox.Values[1]));
                ModelData_PMIOutline anOutline;
                JTModelXDEG_PMIElement::GenericPMIEntity::ConvertTextPolylineData (aText, anOutline, s);
                if (!anOutline.IsNull()) {
                    aComponent.SetOutline (anOutline);
                }
                // A text is kept if it has either characters or an outline; one with neither would
                // add an empty component.
                if (!aString.IsEmpty() || !anOutline.IsNull()) {
                    aGraphics.AddComponent (aComponent);
                }
            }
        }
        // Polylines of the entity itself, as opposed to those that draw its texts. They do not
        // depend on the frame.
        ModelData_PMIOutline anOwn;
        anEntity.ConvertPolylineData (anOwn, s);
        if (!anOwn.IsNull()) {
            aGraphics.AddComponent (ModelData_PMIOutlinedComponent (anOwn));
        }
        ModelData_PropertyTable aProperties;
        if (!anEntity.Properties.empty()) {
            for (const JTModelXDEG_PMIElement::PMIProperty_type& aProperty : anEntity.Properties) {
                aProperties.Add (Base_UTF16String (aProperty.Key.Text), Base_UTF16String (aProperty.Value.Text));
            }
            // The same properties serve twice: attached to the item as plain data, and read below
            // for their semantic meaning.
            anItem.AddProperties (aProperties);
        }
        // A new collector for each entity, so values and attributes of one entity cannot leak into
        // the next.
        JTModelXDEG_PMISemanticAttributeCollector aCollector (aType);
        if (!aProperties.IsNull()) {
            aProperties.Accept (aCollector);
        }
        const ModelData_PMISemanticElementComponent aComponent = aCollector.Component();
        // Null when no property described a dimension, tolerance or datum; the item then carries
        // graphics and properties only.
        if (!aComponent.IsNull()) {
            ModelData_PMISemanticElement aSemantics;
            aSemantics.AddComponent (aComponent);
            anItem.SetSemanticElement (aSemantics);
        }
        anItem.SetGraphicalElement (aGraphics);
        // Tested after graphics, properties and semantics have been set, so an entity with just
        // one of them is kept.
        if (!anItem.IsEmpty()) {
            theTable.Add (anItem);
        }
    }

    for (const JTModelXDEG_PMIElement::PMIAssociation_type& anAssociation : anElement->Associations) {
        // Source and destination pack a type into bits 24 to 30, as in HasAssociations. The two
        // tests on D below exclude each other, so an association is either a view link or a shape
        // link.
        const int S = (anAssociation.Source >> 24) & 0x7F;
        const int D = (anAssociation.Destination >> 24) & 0x7F;
        const JTModelXDEG_PMIElement::BasePMIEntity* aSource = anElement->EntityFromAssociation (anAssociation.Source);
        // An unresolved source gives the end iterator, which both branches test before they use
        // the item.
        const auto anItem = aSource ? anItems.find (aSource) : anItems.end();
        // Type 17 destinations are looked up among the saved views: the graphics of the source
        // item are added to that view. Sources of type 21 are left out, as are items without
        // graphics.
        if (S != 21 && D == 17) {
            const JTModelXDEG_PMIElement::BasePMIEntity* aDestination = anElement->EntityFromAssociation (anAssociation.Destination);
            const auto                                   aView        = aDestination ? aViews.find (aDestination) : aViews.end();
            if (aView != aViews.end() && anItem != anItems.end()) {
                const ModelData_PMIGraphicalElement aGraphics = anItem->second.GraphicalElement();
                if (!aGraphics.IsNull()) {
                    ModelData_PMISavedView aSaved = aView->second;
                    aSaved.AddGraphicalElement (aGraphics);
                }
            }
        }
        // Links an item to a vertex, edge or face. Sources count only with a type below 14 or
        // equal to 18, and without a context there is nowhere to record the link, so it is passed
        // over.
        if ((D == 14 || D == 15 || D == 16 || D == 19) && (S < 14 || S == 18) && myContext && anItem != anItems.end()) {
            const ModelData_ShapeType aShapeType = D == 14 ? ModelData_ST_Vertex : (D == 16 ? ModelData_ST_Face : ModelData_ST_Edge);
            // The context receives the label text, the kind of shape and the destination's entity
            // ID, not a shape; matching the ID to real geometry is left to the context.
            myContext->AddAssociation (anElement->GetString (anAssociation.LabelStringId), aShapeType, anElement->EntityID (anAssociation.Destination),
                                       anItem->second);
        }
    }
    // Has to stay last, since the loops above read entities that belong to the segment's element.
    // It runs only if the reader parameters ask for segments to be discarded.
    if (myParameters.JTImpl().myDiscardDataSegments) {
        mySegment->Discard();
    }
}

} // namespace internal
} // namespace velto
