/*
 * Turns core text, unit names and shown objects into what the Qt side needs, and boxes into
 * displayable outlines. The functions keep no state between calls, so their order does not matter;
 * what lasts is the data folder, the written image and the selection modes added to an object. A
 * lookup or conversion that finds nothing answers with an empty string, an empty object or a
 * default unit, and callers have to test for that. The name lookup walks from the shown object
 * through its owner and tree item to the part's B-rep.
 */
#include <TornavellGui_Helper.hxx>

#include <TornavellGui_AISInteractiveObjectOwner.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Precision.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>

#include <TornavellLib_OwnFile.hxx>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <vector>

namespace velto {

// A null selector counts as not B-rep; otherwise the selector must equal the mask as a whole, so
// one that picks more than this representation is expected to differ.
bool TornavellGui_Helper::IsBRepSelector (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    return theSelector && theSelector->IsEqual (ModelData_RepresentationMaskSelector (1));
}

void TornavellGui_Helper::PrepareSelection (const ModelPrs_View3dObject& theObject, bool theIsBRep)
{
    if (theObject.IsNull()) {
        return;
    }
    // Impl() is reached through a const reference, while adding modes changes the object, hence
    // the const_cast.
    auto* anImpl = const_cast<internal::ModelPrs_View3dObjectImpl*> (theObject.Impl());
    anImpl->AddSelectionMode (0);
    // For an AIS shape, mode 0 picks the whole object, 4 its faces and 2 its edges. The last two
    // make sense only where there is B-rep topology to pick.
    if (theIsBRep) {
        anImpl->AddSelectionMode (4);
        anImpl->AddSelectionMode (2);
    }
}

QString TornavellGui_Helper::ToQString (const Base_UTF16String& theText)
{
    const unsigned short* aData = theText.Data();
    // No length is passed, so the text is read up to its terminating zero; null data gives a null
    // QString.
    return aData ? QString::fromUtf16 (reinterpret_cast<const char16_t*> (aData)) : QString();
}

int TornavellGui_Helper::ConvertAngleUnits (const QString& theName)
{
    return theName == QLatin1String ("rad") ? 0 : 1;
}

int TornavellGui_Helper::ConvertLengthUnits (const QString& theName)
{
    // The position in this table is the returned value, so names may only be added at the end:
    // "in" gives 3, "km" gives 8. The comparison is case-sensitive, and an unknown name gives 0,
    // which cannot be told from "mm".
    static const char* const THE_NAMES[] = { "mm", "cm", "m", "in", "ft", "yd", "micron", "dm", "km", "mil", "mi" };
    for (int anIndex = 0; anIndex < int (sizeof (THE_NAMES) / sizeof (THE_NAMES[0])); ++anIndex) {
        if (theName == QLatin1String (THE_NAMES[anIndex])) {
            return anIndex;
        }
    }
    return 0;
}

QString TornavellGui_Helper::ConvertLengthUnitsToString (int theIndex)
{
    // The same order as the first six names in ConvertLengthUnits, so entry 3 gives "in" and
    // converts back to 3. Units from 6 on have no entry here and give an empty string.
    static const char* const THE_NAMES[] = { "mm", "cm", "m", "in", "ft", "yd" };
    return theIndex >= 0 && theIndex < 6 ? QString::fromLatin1 (THE_NAMES[theIndex]) : QString();
}

QString TornavellGui_Helper::ConvertAngleUnitsToString (int theIndex)
{
    // Chooser entries are numbered the other way round from the values of ConvertAngleUnits: entry
    // 0 is "deg", whose value there is 1. Do not pass one number where the other is meant.
    switch (theIndex) {
        case 0: return QStringLiteral ("deg");
        case 1: return QStringLiteral ("rad");
        default: return QString();
    }
}

bool TornavellGui_Helper::SaveImage (const QImage& theImage, const QString& thePath)
{
    QByteArray aBytes;
    QBuffer    aBuffer (&aBytes);
    aBuffer.open (QIODevice::WriteOnly);
    const QByteArray aFormat = QFileInfo (thePath).suffix().toLatin1();
    // The image is encoded in memory first. If that fails, && stops before Write, so a file
    // already at thePath is not touched.
    return theImage.save (&aBuffer, aFormat.isEmpty() ? nullptr : aFormat.constData())
        && TornavellLib_OwnFile::Write (thePath, aBytes);
}

QString TornavellGui_Helper::GetPathToWritableFolder()
{
    QString aPath = QStandardPaths::writableLocation (QStandardPaths::DataLocation);
    if (aPath.isEmpty()) {
        return aPath;
    }
    const QString anOrganization = QCoreApplication::organizationName();
    // The folder is shared without an organization level: ".../Org/App" becomes ".../" followed by
    // "/App", and the doubled slash is harmless to the file system. An empty name is skipped.
    if (!anOrganization.isEmpty()) {
        aPath.remove (anOrganization, Qt::CaseSensitive);
    }
    if (!QDir (aPath).exists()) {
        QDir().mkpath (aPath);
    }
    return aPath;
}

QString TornavellGui_Helper::FindNameByView3dObject (const ModelData_Shape& theShape, const ModelPrs_View3dObject& theObject)
{
    if (theObject.IsNull()) {
        return QString();
    }
    const Handle (AIS_InteractiveObject)& anObject = theObject.Impl()->Object();
    Handle (TornavellGui_AISInteractiveObjectOwner) anOwner =
        Handle (TornavellGui_AISInteractiveObjectOwner)::DownCast (anObject->GetOwner());
    // The exact type is compared before the static_cast below, which has no check of its own.
    // DownCast gives a null handle for a missing or foreign owner, so that case ends here too.
    if (anOwner.IsNull() || !anOwner->TreeItem()
        || anOwner->TreeItem()->TypeId() != TornavellGui_TreeViewShapeItem::GetTypeId()) {
        return QString();
    }
    const TornavellGui_TreeViewPartItem* aPartItem =
        static_cast<TornavellGui_TreeViewShapeItem*> (anOwner->TreeItem())->PartParent();
    if (!aPartItem) {
        return QString();
    }
    const ModelData_SceneGraphElement anElement = aPartItem->GetReferenceOrSGE();
    if (anElement.IsNull() || anElement.TypeId() != ModelData_Part::GetTypeId()) {
        return QString();
    }
    const ModelData_BRepRepresentation aBRep = static_cast<const ModelData_Part&> (anElement).BRepRepresentation();
    if (aBRep.IsNull()) {
        return QString();
    }
    ModelData_BRepRepresentation::SubshapeIterator anIter (aBRep);
    while (anIter.HasNext()) {
        const ModelData_Shape& aShape = anIter.Next();
        // The name is asked for the B-rep's own sub-shape, not for the picked one passed in. The
        // walk is linear and stops at the first match.
        if (aShape.IsSame (theShape)) {
            return ToQString (aBRep.Name (aShape));
        }
    }
    return QString();
}

ModelPrs_View3dObject TornavellGui_Helper::RecalculateVisualBndBox (const ModelData_Box& theBox)
{
    if (theBox.IsInfinite()) {
        return ModelPrs_View3dObject (Handle (AIS_InteractiveObject)());
    }
    const gp_Pnt aMin (theBox.MinCorner().X(), theBox.MinCorner().Y(), theBox.MinCorner().Z());
    const gp_Pnt aMax (theBox.MaxCorner().X(), theBox.MaxCorner().Y(), theBox.MaxCorner().Z());
    // Squared distances are compared: 1e-14 is the square of 1e-7, so a box whose diagonal is no
    // longer than 1e-7 is a point.
    if (aMin.SquareDistance (aMax) <= 1e-14) {
        return ModelPrs_View3dObject (Handle (AIS_InteractiveObject)());
    }
    const double aTolerance = 1e-7;
    const double x0 = aMin.X(), y0 = aMin.Y(), z0 = aMin.Z(), x1 = aMax.X(), y1 = aMax.Y(), z1 = aMax.Z();
    TopoDS_Shape aShape;
    try {
        // Builds a closed outline from four corners given in order round the rectangle, or an edge
        // if only two differ. A box from (0,0,0) to (0,0,5) gives corners at z 0, 5, 5, 0: the
        // repeated 5 is skipped, the last 0 is dropped as equal to the first, and an edge of
        // length 5 remains.
        auto aRectangle = [] (const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, const gp_Pnt& theD) {
            // Corners closer than the kernel's tolerance are one corner.
            std::vector<gp_Pnt> aCorners;
            for (const gp_Pnt& aPoint : { theA, theB, theC, theD }) {
                if (aCorners.empty() || aCorners.back().Distance (aPoint) > Precision::Confusion()) {
                    aCorners.push_back (aPoint);
                }
            }
            while (aCorners.size() > 1 && aCorners.back().Distance (aCorners.front()) <= Precision::Confusion()) {
                aCorners.pop_back();
            }
            if (aCorners.size() == 2) {
                // The explicit TopoDS_Shape gives both returns of the lambda the same deduced
                // type.
                return TopoDS_Shape (BRepBuilderAPI_MakeEdge (aCorners[0], aCorners[1]).Edge());
            }
            BRepBuilderAPI_MakePolygon aPolygon;
            for (const gp_Pnt& aPoint : aCorners) {
                aPolygon.Add (aPoint);
            }
            aPolygon.Close();
            return aPolygon.Shape();
        };
        // The first thin axis decides the plane, so the solid box is built only when all three
        // extents reach the tolerance. A box thin in two axes also enters here, and its rectangle
        // shrinks to an edge.
        if (std::abs (x1 - x0) < aTolerance) {
            aShape = aRectangle (gp_Pnt (x0, y0, z0), gp_Pnt (x0, y0, z1), gp_Pnt (x0, y1, z1), gp_Pnt (x0, y1, z0));
        } else if (std::abs (y1 - y0) < aTolerance) {
            aShape = aRectangle (gp_Pnt (x0, y0, z0), gp_Pnt (x0, y0, z1), gp_Pnt (x1, y0, z1), gp_Pnt (x1, y0, z0));
        } else if (std::abs (z1 - z0) < aTolerance) {
            aShape = aRectangle (gp_Pnt (x0, y0, z0), gp_Pnt (x0, y1, z0), gp_Pnt (x1, y1, z0), gp_Pnt (x1, y0, z0));
        } else {
            aShape = BRepPrimAPI_MakeBox (aMin, aMax).Shape();
        }
    } catch (const Standard_Failure&) {
        // The kernel's builders throw when they cannot make a shape; such a box simply gets no
        // outline.
        return ModelPrs_View3dObject (Handle (AIS_InteractiveObject)());
    }
    Handle (AIS_Shape) anObject = new AIS_Shape (aShape);
    anObject->SetColor (Quantity_Color (117. / 255., 1., 69. / 255., Quantity_TOC_RGB));
    return ModelPrs_View3dObject (anObject);
}

} // namespace velto
