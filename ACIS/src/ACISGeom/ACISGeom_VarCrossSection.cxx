/*
 * Reads a cross section as a form code followed by the fields that form calls for: two weights, an
 * optional radius object, or nothing more for the remaining forms.
 */
#include <ACISGeom_VarCrossSection.hxx>

#include <ACISBase_DataParser.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_VarRadius.hxx>

namespace velto {
namespace internal {

bool ACISGeom_VarCrossSection::Read (const std::string&, std::istream& theStream, ACISBase_Parser* theParser)
{
    if (!theParser || !theParser->DataParser()) {
        return false;
    }
    ACISBase_DataParser&           aCodec = *theParser->DataParser();
    ACISGeom::CrossSectionFormType aForm  = static_cast<ACISGeom::CrossSectionFormType> (form);
    const bool                     isRead = aCodec.Parse (theStream, aForm);
    // Stored before the result is tested, so form takes the local's value even when false is
    // returned.
    form                                  = aForm;
    if (!isRead) {
        return false;
    }
    if (form == ACISGeom::CrossSectionFormType_Thumbweights) {
        aCodec.ParseReal (theStream, thumbWeight1);
        aCodec.ParseReal (theStream, thumbWeight2);
    } else if (form == ACISGeom::CrossSectionFormType_RoundedChamfer) {
        bool hasRadius = false;
        aCodec.ParseLogical (theStream, hasRadius, "no_radius", "radius");
        if (hasRadius) {
            opencascade::handle<ACISBase_ACISObject> aRadius;
            theParser->Paste (theStream, aRadius);
            // An object of another type gives a null radius; with no_radius the member is not
            // touched at all.
            radius = opencascade::handle<ACISGeom_VarRadius>::DownCast (aRadius);
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
