/*
 * Fills the fields common to entity records from the stream, in file order. The attribute is
 * stored only as a reference, which ACISBase_Entity::ResolveReferences later turns into a link.
 */
#include <ACISBase_EntityMDriver.hxx>

#include <ACISBase_DataParser.hxx>
#include <ACISBase_Entity.hxx>
#include <ACISBase_Parser.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_EntityMDriver, ACISBase_ACISObjectMDriver)

bool ACISBase_EntityMDriver::Paste (const std::string&, std::istream& theStream,
                                    const opencascade::handle<ACISBase_ACISObject>& theObject,
                                    ACISBase_Parser& theParser) const
{
    ACISBase_Entity* anEntity = dynamic_cast<ACISBase_Entity*> (theObject.get());
    if (!anEntity) {
        return false;
    }
    ACISBase_DataParser& aCodec     = *theParser.DataParser();
    int                  aReference = 0;
    if (aCodec.ParsePointer (theStream, aReference)) {
        // Set only after a successful read; otherwise the link keeps the key it had.
        anEntity->attribute.SetKey (aReference);
    }
    // Version 699 has no such field, and reading one would take the next field's data; integer700
    // then keeps the -1 from its constructor.
    if (theParser.FileVersion() > 699) {
        aCodec.ParseLong (theStream, anEntity->integer700);
    }
    return true;
}

} // namespace internal
} // namespace velto
