/*
 * Reads an attribute record in the fixed order of its fields: the entity part, three pointers,
 * then the flags if the file version has them. Pointers are stored as numeric keys only, which the
 * attribute's ResolveReferences later works on. Drivers of derived attributes can call this Paste
 * first and go on from where it leaves the stream.
 */
#include <ACISBase_AttribMDriver.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_DataParser.hxx>
#include <ACISBase_Parser.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_AttribMDriver, ACISBase_EntityMDriver)

bool ACISBase_AttribMDriver::Paste (const std::string& theTypeName, std::istream& theStream,
                                    const opencascade::handle<ACISBase_ACISObject>& theObject,
                                    ACISBase_Parser& theParser) const
{
    ACISBase_Attrib* anAttrib = dynamic_cast<ACISBase_Attrib*> (theObject.get());
    if (!anAttrib) {
        return false;
    }
    // The base fields come first in the stream, so this call must precede the pointer reads.
    ACISBase_EntityMDriver::Paste (theTypeName, theStream, theObject, theParser);
    ACISBase_DataParser&            aCodec   = *theParser.DataParser();
    ACISBase_Link<ACISBase_Attrib>* aLinks[] = { &anAttrib->next, &anAttrib->previous };
    for (ACISBase_Link<ACISBase_Attrib>* aLink : aLinks) {
        int aReference = 0;
        // The key is set only when the pointer parses; otherwise the link keeps its default.
        if (aCodec.ParsePointer (theStream, aReference)) {
            aLink->SetKey (aReference);
        }
    }
    int aReference = 0;
    if (aCodec.ParsePointer (theStream, aReference)) {
        anAttrib->owner.SetKey (aReference);
    }
    if (theParser.FileVersion() > 1599) {
        // Parsing into a copy keeps the constructor's flags whole if the read fails partway.
        ACISBase_DataParser::AttribFlags aFlags = anAttrib->flags;
        if (aCodec.ParseAttribFlags (theStream, aFlags)) {
            anAttrib->flags = aFlags;
        }
    }
    return true;
}

opencascade::handle<ACISBase_ACISObject> ACISBase_AttribMDriver::NewEmpty() const
{
    return new ACISBase_Attrib();
}

} // namespace internal
} // namespace velto
