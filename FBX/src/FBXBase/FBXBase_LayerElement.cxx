/*
 * Translates between the mapping and reference modes and the texts that files use for them. The
 * two directions are not symmetric: reading accepts more spellings than writing produces, so
 * "ByVertex" comes back out as "ByVertice". Unknown mapping text becomes eNone, while unknown
 * reference text is reported to the caller.
 */
#include <FBXBase_LayerElement.hxx>

namespace velto {
namespace internal {

const char* FBXBase_LayerElement::MappingText (MappingMode theMode)
{
    switch (theMode) {
        case eByControlPoint: return "ByVertice";
        case eByPolygonVertex: return "ByPolygonVertex";
        case eByPolygon: return "ByPolygon";
        case eByEdge: return "ByEdge";
        case eAllSame: return "AllSame";
        // Covers eNone; MappingOfText has no case for this text and so turns it back into eNone.
        default: return "NoMappingInformation";
    }
}

FBXBase_LayerElement::MappingMode FBXBase_LayerElement::MappingOfText (const std::string& theText)
{
    if (theText == "ByVertice" || theText == "ByVertex" || theText == "ByControlPoint") {
        return eByControlPoint;
    }
    if (theText == "ByPolygonVertex") {
        return eByPolygonVertex;
    }
    if (theText == "ByPolygon") {
        return eByPolygon;
    }
    if (theText == "ByEdge") {
        return eByEdge;
    }
    if (theText == "AllSame") {
        return eAllSame;
    }
    return eNone;
}

const char* FBXBase_LayerElement::ReferenceText (ReferenceMode theMode)
{
    switch (theMode) {
        case eIndex: return "Index";
        case eIndexToDirect: return "IndexToDirect";
        default: return "Direct";
    }
}

// theMode is written only on success, so a caller's preset value survives a false return.
bool FBXBase_LayerElement::ReferenceOfText (const std::string& theText, ReferenceMode& theMode)
{
    if (theText == "Direct") {
        theMode = eDirect;
    } else if (theText == "IndexToDirect") {
        theMode = eIndexToDirect;
    } else if (theText == "Index") {
        theMode = eIndex;
    } else {
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
