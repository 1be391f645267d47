/*
 * Turns the instances collected for an assembly into one named subfigure definition that shares
 * their ownership, then lets go of its own list.
 */
#include <IGESModelWG_ProductConversionResult.hxx>

namespace velto {
namespace internal {

void IGESModelWG_ProductConversionResult::Init()
{
    definition = new IGESSchema_SubfigureDefinition();
    for (const boost::intrusive_ptr<IGESSchema_SingularSubfigureInstance>& anInstance : instances) {
        definition->entities.push_back (anInstance);
    }
    const Base_String aName = name.ToUTF8();
    definition->subfigureName.assign (aName.Data(), aName.Length());
    instances.clear();
}

} // namespace internal
} // namespace velto
