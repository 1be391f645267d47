/*
 * Makes and reads IFC GlobalIds and builds the placement and operator entities that the writer
 * needs. Both ways of creating an id end in EncodeGUID, and DecodeGUID is its inverse over the
 * same alphabet.
 */
#include <IFCModelWG_Helper.hxx>

#include <Base_Tools.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCartesianTransformationOperator3D.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFCWGGeom_Helper.hxx>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <boost/uuid/name_generator_sha1.hpp>

#include <cstring>

namespace velto {
namespace internal {

namespace {

// The position of a character is its digit value: 'A' is 10, 'a' is 36 and '$' is 63. Encoding and
// decoding both rest on this order.
const char IFCModelWG_GUIDAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

//! The namespace of the writer's name-based ids (a fixed random UUID).
const boost::uuids::uuid IFCModelWG_GUIDNamespace = { { 0x5b, 0x0c, 0x2e, 0x71, 0x9a, 0x43, 0x4d, 0x1f, 0x8e, 0x26, 0x37, 0xd4,
                                                        0xa9, 0x50, 0x6c, 0xe3 } };

} // namespace

std::string IFCModelWG_Helper::CreateGUID()
{
    return EncodeGUID (Base_Tools::GenerateGUID());
}

std::string IFCModelWG_Helper::CreateGUID (uint64_t theNumber, unsigned theAttempt)
{
    // The name is eight bytes of the number and four of the attempt, low byte first; 258 starts
    // with 2, 1, 0. Shifts make the bytes the same on every platform. Changing this layout or the
    // namespace changes all deterministic ids.
    unsigned char aName[12];
    for (int i = 0; i < 8; ++i) {
        aName[i] = static_cast<unsigned char> (theNumber >> (8 * i));
    }
    for (int i = 0; i < 4; ++i) {
        aName[8 + i] = static_cast<unsigned char> (theAttempt >> (8 * i));
    }
    boost::uuids::name_generator_sha1 aGenerator (IFCModelWG_GUIDNamespace);
    return EncodeGUID (aGenerator (aName, sizeof (aName)));
}

std::string IFCModelWG_Helper::EncodeGUID (const boost::uuids::uuid& theId)
{
    // 128 bits as 2 + 21 * 6: the number is cut into its base-64 digits from
    // the low end, over two 64-bit halves.
    uint64_t aHigh = 0;
    uint64_t aLow = 0;
    for (size_t i = 0; i < 8; ++i) {
        aHigh = (aHigh << 8) | theId.data[i];
        aLow = (aLow << 8) | theId.data[8 + i];
    }
    std::string aText (22, '0');
    // A UUID whose number is 65 gives twenty '0' and then "11", as 65 is 1 * 64 + 1. After 21
    // digits only two bits are left for the first character.
    for (int i = 21; i >= 0; --i) {
        aText[static_cast<size_t> (i)] = IFCModelWG_GUIDAlphabet[aLow & 63];
        // The six bits leaving the high half enter the top of the low half, so this must come
        // before aHigh is shifted.
        aLow = (aLow >> 6) | ((aHigh & 63) << 58);
        aHigh >>= 6;
    }
    return aText;
}

bool IFCModelWG_Helper::DecodeGUID (const std::string& theText, boost::uuids::uuid& theId)
{
    if (theText.size() != 22) {
        return false;
    }
    uint64_t aHigh = 0;
    uint64_t aLow = 0;
    for (size_t i = 0; i < 22; ++i) {
        const char* aDigit = std::strchr (IFCModelWG_GUIDAlphabet, theText[i]);
        // strchr also finds the closing null, so a null character in the text is refused
        // separately. 22 digits could hold 132 bits; a first digit above 3 would not fit into 128.
        if (theText[i] == '\0' || !aDigit || (i == 0 && aDigit - IFCModelWG_GUIDAlphabet > 3)) {
            return false;
        }
        // The top six bits of the low half are carried over before the next line shifts them out.
        aHigh = (aHigh << 6) | (aLow >> 58);
        aLow = (aLow << 6) | static_cast<uint64_t> (aDigit - IFCModelWG_GUIDAlphabet);
    }
    // theId is written only here, so a refused text leaves it unchanged.
    for (size_t i = 0; i < 8; ++i) {
        theId.data[7 - i] = static_cast<uint8_t> (aHigh >> (8 * i));
        theId.data[15 - i] = static_cast<uint8_t> (aLow >> (8 * i));
    }
    return true;
}

boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> IFCModelWG_Helper::CreateTransformation (const gp_Trsf& theTrsf, double theCoef)
{
    boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> aPlacement = make_intrusive<IFC4Schema_IfcAxis2Placement3D>();
    const gp_XYZ& aMove = theTrsf.TranslationPart();
    aPlacement->Location = IFCWGGeom_Helper::ConvertPoint (gp_Pnt (aMove), theCoef);
    const auto aColumn = [&] (int theCol) {
        boost::intrusive_ptr<IFC4Schema_IfcDirection> aDir = make_intrusive<IFC4Schema_IfcDirection>();
        // HVectorialPart leaves out the scale factor. The second column is not written, because an
        // IFC placement derives its Y axis from the other two.
        const gp_Mat& aMatrix = theTrsf.HVectorialPart();
        aDir->DirectionRatios = { aMatrix (1, theCol), aMatrix (2, theCol), aMatrix (3, theCol) };
        return aDir;
    };
    aPlacement->Axis = aColumn (3);
    aPlacement->RefDirection = aColumn (1);
    return aPlacement;
}

boost::intrusive_ptr<IFC4Schema_IfcCartesianTransformationOperator3D> IFCModelWG_Helper::CreateDefaultCTO()
{
    boost::intrusive_ptr<IFC4Schema_IfcCartesianTransformationOperator3D> anOperator =
        make_intrusive<IFC4Schema_IfcCartesianTransformationOperator3D>();
    anOperator->Axis1 = IFCWGGeom_Helper::ConvertDirection (gp_Dir (1., 0., 0.));
    anOperator->Axis2 = IFCWGGeom_Helper::ConvertDirection (gp_Dir (0., 1., 0.));
    anOperator->LocalOrigin = IFCWGGeom_Helper::ConvertPoint (gp_Pnt (0., 0., 0.), 1.);
    anOperator->Scale = 1.;
    anOperator->Axis3 = IFCWGGeom_Helper::ConvertDirection (gp_Dir (0., 0., 1.));
    return anOperator;
}

} // namespace internal
} // namespace velto
