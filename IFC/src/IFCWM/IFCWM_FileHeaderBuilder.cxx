/*
 * Fills the three records of an IFC file's header: fixed texts for description and schema, and a
 * name record built by the shared BuildNameCommon from the parameters kept at construction.
 */
#include <IFCWM_FileHeaderBuilder.hxx>

namespace velto {
namespace internal {

// =======================================================================
IFCWM_FileHeaderBuilder::IFCWM_FileHeaderBuilder (const IFC_WriterParameters& theParameters)
: myParameters (theParameters)
{}

IFCWM_FileHeaderBuilder::~IFCWM_FileHeaderBuilder() = default;

// =======================================================================
void IFCWM_FileHeaderBuilder::BuildDescription (P21Schema_FileDescription& theDescription) const
{
    // Appended, not assigned: the record has to come in with an empty list, or a second call would
    // leave two descriptions.
    theDescription.description.push_back ("IFC Model");
    theDescription.implementation_level = "2;1";
}

// =======================================================================
void IFCWM_FileHeaderBuilder::BuildName (const Base_UTF16String& theFileName, P21Schema_FileName& theName) const
{
    BuildNameCommon (theFileName, myParameters, theName);
}

// =======================================================================
void IFCWM_FileHeaderBuilder::BuildSchema (P21Schema_FileSchema& theSchema) const
{
    theSchema.schema_identifiers.push_back ("IFC4");
}

} // namespace internal
} // namespace velto
