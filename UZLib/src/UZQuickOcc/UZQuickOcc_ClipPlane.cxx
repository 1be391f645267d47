/*
 * Builds and updates a capping clip plane together with a coloured rectangle that shows where the
 * plane crosses a box. CreateClipPlane sets up the kernel plane and its hatch, then has
 * BuildSectionFace intersect the plane with the box's edges. The update overloads change the
 * existing kernel plane in place and either move the rectangle or build another. A plane that
 * misses the box leaves myObject null, so users of it must check.
 */
#include <UZQuickOcc_ClipPlane.hxx>

#include <UZQuickOcc_BoundingBox.hxx>

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace velto {
namespace internal {

namespace {

Handle(Graphic3d_Texture2Dmanual) UZQuickOcc_HatchTexture()
{
    QImage anImage (QStringLiteral (":/images/hatch_1.png"));
    if (anImage.isNull()) {
        return nullptr;
    }
    // The kernel reads the bytes as RGBA: give it that layout.
    anImage = anImage.convertToFormat (QImage::Format_RGBA8888);
    Handle(Image_PixMap) aPixMap = new Image_PixMap();
    // Passing Qt's bytes per line gives both images the same row stride, which lets one memcpy
    // copy the whole picture, row padding included.
    if (!aPixMap->InitZero (Image_Format_RGBA, static_cast<Standard_Size> (anImage.width()),
                            static_cast<Standard_Size> (anImage.height()), static_cast<Standard_Size> (anImage.bytesPerLine()))) {
        return nullptr;
    }
    std::memcpy (aPixMap->ChangeData(), anImage.constBits(), static_cast<size_t> (anImage.sizeInBytes()));
    return new Graphic3d_Texture2Dmanual (aPixMap);
}

} // namespace

UZQuickOcc_ClipPlane UZQuickOcc_ClipPlane::CreateClipPlane (int theIndex, const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax)
{
    UZQuickOcc_ClipPlane aPlane;
    aPlane.myIndex = theIndex;
    Handle(Graphic3d_ClipPlane) aClip = new Graphic3d_ClipPlane();
    aClip->SetOn (true);
    aClip->SetCapping (true);
    Handle(Graphic3d_Texture2Dmanual) aTexture = UZQuickOcc_HatchTexture();
    // Without a usable texture the plane still caps its cuts, only with no hatch.
    if (!aTexture.IsNull() && aTexture->IsDone()) {
        aTexture->EnableModulate();
        aTexture->EnableRepeat();
        aClip->SetCappingTexture (aTexture);
        SetCappingTextureScale (aClip, theMin, theMax);
    } else {
        aClip->SetCappingTexture (nullptr);
    }
    aClip->SetUseObjectMaterial (true);
    aClip->SetEquation (thePlane);
    aPlane.myClipPlane = aClip;
    aPlane.myObject    = BuildSectionFace (thePlane, theMin, theMax);
    return aPlane;
}

UZQuickOcc_ClipPlane UZQuickOcc_ClipPlane::CreateClipPlane (int theIndex, const gp_Pln& thePlane, const UZQuickOcc_BoundingBox& theBox)
{
    return CreateClipPlane (theIndex, thePlane, theBox.minCorner(), theBox.maxCorner());
}

void UZQuickOcc_ClipPlane::SetCappingTextureScale (const Handle(Graphic3d_ClipPlane)& thePlane, const QVector3D& theMin, const QVector3D& theMax)
{
    if (thePlane.IsNull() || thePlane->CappingTexture().IsNull()) {
        return;
    }
    const QVector3D aSize = theMax - theMin;
    const float     aMax  = std::max (aSize.x(), std::max (aSize.y(), aSize.z()));
    // Written as a negation so that a NaN size is turned away as well as zero and negative ones.
    if (!(aMax > 0.f) || !std::isfinite (aMax)) {
        return; // an empty box keeps the texture's scale rather than an infinite one
    }
    // The scale follows the longest side, so the hatch keeps its proportion to the model: a box of
    // 200 x 100 x 50 gives 8 / 200 = 0.04, and -0.04 for the second axis.
    thePlane->CappingTexture()->GetParams()->SetScale (Graphic3d_Vec2 (8.f / aMax, -8.f / aMax));
}

Handle(AIS_InteractiveObject) UZQuickOcc_ClipPlane::BuildSectionFace (const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax)
{
    const gp_Ax3  anAx = thePlane.Position();
    const gp_XYZ  anO  = anAx.Location().XYZ();
    const gp_XYZ  aD   = anAx.Direction().XYZ();
    const gp_XYZ  aX   = anAx.XDirection().XYZ();
    const gp_XYZ  aY   = anAx.YDirection().XYZ();
    // For left-handed axes the normal is reversed. aDist is computed from the same aN, so both
    // change sign together and the equation aN . P = aDist describes the same plane.
    const gp_XYZ  aN   = aD.Dot (aX.Crossed (aY)) > 0. ? aD : aD.Reversed();
    const double  aDist = aN.Dot (anO);

    const double aLo[3] = {theMin.x(), theMin.y(), theMin.z()};
    const double aHi[3] = {theMax.x(), theMax.y(), theMax.z()};
    std::vector<gp_XYZ> aPoints;
    // The twelve edges: along z, then y, then x; the two fixed coordinates
    // run through (lo, lo), (lo, hi), (hi, lo), (hi, hi).
    const int THE_ALONG[3] = {2, 1, 0};
    for (int anAlong : THE_ALONG) {
        const int aFirst  = anAlong == 0 ? 1 : 0;
        const int aSecond = anAlong == 2 ? 1 : 2;
        for (int aCase = 0; aCase < 4; ++aCase) {
            double aFixed[3] = {0., 0., 0.};
            aFixed[aFirst]   = (aCase & 2) ? aHi[aFirst] : aLo[aFirst];
            aFixed[aSecond]  = (aCase & 1) ? aHi[aSecond] : aLo[aSecond];
            const double aC     = aN.Coord (anAlong + 1);
            const double aOther = aN.Coord (aFirst + 1) * aFixed[aFirst] + aN.Coord (aSecond + 1) * aFixed[aSecond];
            // The edge runs parallel to the plane. If it lies in the plane, both its ends belong
            // to the section; otherwise it adds nothing, and the division below is avoided.
            if (std::abs (aC) <= 1e-7) {
                if (std::abs (aOther - aDist) < 1e-7) {
                    aFixed[anAlong] = aLo[anAlong];
                    aPoints.emplace_back (aFixed[0], aFixed[1], aFixed[2]);
                    aFixed[anAlong] = aHi[anAlong];
                    aPoints.emplace_back (aFixed[0], aFixed[1], aFixed[2]);
                }
                continue;
            }
            // Solves the plane equation for the one free coordinate. With the plane z = 5 and a
            // box from 0 to 10, the four z edges give aT = 5 and so four points, while the x and y
            // edges are parallel to the plane and lie off it.
            const double aT = (aDist - aOther) / aC;
            if (aT >= aLo[anAlong] && aT <= aHi[anAlong]) {
                aFixed[anAlong] = aT;
                aPoints.emplace_back (aFixed[0], aFixed[1], aFixed[2]);
            }
        }
    }
    // A plane through a corner of the box meets several edges there and finds the same point each
    // time. Near-equal points are merged, so that the size below counts distinct ones. After an
    // erase j stays put, because the next point has moved into its place.
    for (size_t i = 0; i < aPoints.size(); ++i) {
        for (size_t j = i + 1; j < aPoints.size();) {
            if ((aPoints[j] - aPoints[i]).Modulus() < 1e-7) {
                aPoints.erase (aPoints.begin() + static_cast<std::ptrdiff_t> (j));
            } else {
                ++j;
            }
        }
    }
    // One or two points mean that the plane only touches a corner or an edge.
    if (aPoints.size() < 3) {
        return nullptr;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    bool   isFirst = true;
    for (const gp_XYZ& aP : aPoints) {
        // X and Y are orthonormal in a gp_Ax3: the coordinates are projections.
        const gp_XYZ aRel = aP - anO;
        const double aU   = aRel.Dot (aX);
        const double aV   = aRel.Dot (aY);
        if (isFirst) {
            aUMin = aUMax = aU;
            aVMin = aVMax = aV;
            isFirst = false;
        } else {
            aUMin = std::min (aUMin, aU);
            aUMax = std::max (aUMax, aU);
            aVMin = std::min (aVMin, aV);
            aVMax = std::max (aVMax, aV);
        }
    }
    // Three or more points may still lie on one line, which gives a rectangle without area.
    if (aUMax - aUMin < 1e-7 || aVMax - aVMin < 1e-7) {
        return nullptr;
    }
    // The face is built on axes through the world origin, with bounds measured from anO, and the
    // local transformation carries it to the plane. That split lets update slide the face by
    // changing only the translation.
    gp_Ax3 anOrigin (gp_Pnt (0., 0., 0.), anAx.Direction(), anAx.XDirection());
    BRepBuilderAPI_MakeFace aMaker (gp_Pln (anOrigin), aUMin, aUMax, aVMin, aVMax);
    if (!aMaker.IsDone()) {
        return nullptr;
    }
    Handle(AIS_Shape) anObject = new AIS_Shape (aMaker.Face());
    anObject->SetMaterial (Graphic3d_MaterialAspect (Graphic3d_NOM_WATER));
    anObject->SetColor (Quantity_Color (117. / 255., 255. / 255., 69. / 255., Quantity_TOC_RGB));
    gp_Trsf aMove;
    // The small step along the direction keeps the face from lying exactly in the clip plane.
    aMove.SetTranslation (gp_Vec (anO + 0.001 * aD));
    anObject->SetLocalTransformation (aMove);
    return anObject;
}

// Needs an object made by CreateClipPlane, because myClipPlane is used without a null check.
void UZQuickOcc_ClipPlane::update (const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax)
{
    const Graphic3d_ClipPlane::Equation& anEq = myClipPlane->GetEquation();
    // anEq refers to the kernel plane's own equation, so the old normal has to be copied before
    // SetEquation overwrites it.
    gp_Vec anOld (anEq.x(), anEq.y(), anEq.z());
    myClipPlane->SetEquation (thePlane);
    SetCappingTextureScale (myClipPlane, theMin, theMax);
    const gp_Dir aD = thePlane.Axis().Direction();
    // The magnitude is tested first because gp_Dir cannot be built from a zero vector.
    if (!myObject.IsNull() && anOld.Magnitude() > 0. && gp_Dir (anOld).Angle (aD) <= 0.001) {
        gp_Trsf aTrsf = myObject->LocalTransformation();
        // The translation is replaced, not added to, so repeated slides do not accumulate.
        aTrsf.SetTranslationPart (gp_Vec (thePlane.Location().XYZ() + 0.1 * aD.XYZ()));
        myObject->SetLocalTransformation (aTrsf);
        return;
    }
    myObject = BuildSectionFace (thePlane, theMin, theMax);
}

void UZQuickOcc_ClipPlane::update (const gp_Pln& thePlane, const UZQuickOcc_BoundingBox& theBox)
{
    update (thePlane, theBox.minCorner(), theBox.maxCorner());
}

void UZQuickOcc_ClipPlane::update (const QVector3D& theMin, const QVector3D& theMax)
{
    const Graphic3d_ClipPlane::Equation& anEq = myClipPlane->GetEquation();
    // A gp_Pln made from four coefficients picks its own location and axes, so the rectangle may
    // be turned differently from one built with the plane first passed in.
    myObject = BuildSectionFace (gp_Pln (anEq.x(), anEq.y(), anEq.z(), anEq.w()), theMin, theMax);
}

void UZQuickOcc_ClipPlane::update (const UZQuickOcc_BoundingBox& theBox)
{
    update (theBox.minCorner(), theBox.maxCorner());
}

} // namespace internal
} // namespace velto
