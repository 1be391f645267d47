/*
 * Copies the attributes of one XML element into the entity already made for it, with one Paste for
 * files, one for models and one for references. Links are stored as ids in the XML and looked up
 * through the context, so the entities they name must be registered before any Paste runs. An
 * attribute that is missing throws out of Paste and leaves the entity with the fields set up to
 * then.
 */
#include <SLDRM_EntityDriver.hxx>

#include <SLDRM_ParserContext.hxx>
#include <SLDRM_ParserHelper.hxx>

namespace velto {
namespace internal {

// The header gives Paste no general definition, so a new entity kind needs its own specialisation
// here and its declaration there.
template <>
void SLDRM_EntityDriver<SLDSchema_File>::Paste (const SLDRM_Tree&                                 theElement,
                                                const boost::intrusive_ptr<SLDSchema_BaseEntity>& theEntity,
                                                const SLDRM_ParserContext&) const
{
    SLDSchema_File* aFile = dynamic_cast<SLDSchema_File*> (theEntity.get());
    // The cast fails when the id of the element belongs to an entity of another kind; that entity
    // must not be touched.
    if (!aFile) {
        return;
    }
    aFile->documentType = SLDRM_ParserHelper::Text (theElement, "swDocType");
    aFile->path         = SLDRM_ParserHelper::Text (theElement, "swPath");
}

template <>
void SLDRM_EntityDriver<SLDSchema_Model>::Paste (const SLDRM_Tree&                                 theElement,
                                                 const boost::intrusive_ptr<SLDSchema_BaseEntity>& theEntity,
                                                 const SLDRM_ParserContext&                        theContext) const
{
    SLDSchema_Model* aModel = dynamic_cast<SLDSchema_Model*> (theEntity.get());
    if (!aModel) {
        return;
    }
    aModel->name            = SLDRM_ParserHelper::Text (theElement, "swName");
    // Read as signed, unlike the id of a reference, so a negative configuration id is kept as it
    // stands.
    aModel->configurationId = SLDRM_ParserHelper::Signed (theElement, "swConfigurationId");
    // The attribute is required, but an id that leads to no file entity is accepted and leaves the
    // file link as it was.
    const boost::intrusive_ptr<SLDSchema_BaseEntity> aFile = theContext.GetEntity (SLDRM_ParserHelper::Unsigned (theElement, "swFileRef"));
    if (SLDSchema_File* aFileEntity = dynamic_cast<SLDSchema_File*> (aFile.get())) {
        aModel->file = aFileEntity;
    }
    // A part places nothing: its property list, if any, colours nothing.
    if (theElement.count ("swReference") == 0) {
        return;
    }
    for (const SLDRM_Tree::value_type& aChild : theElement) {
        if (aChild.first == "swPropertyList") {
            for (const SLDRM_Tree::value_type& aProperty : aChild.second) {
                if (aProperty.first != "swProperty") {
                    continue;
                }
                // "component@assembly" names the component.
                const std::string aReference = SLDRM_ParserHelper::Text (aProperty.second, "swReference");
                // "Bolt-1@Frame" gives the key "Bolt-1"; without an '@' find returns npos and
                // substr keeps the whole text.
                const std::string aKey       = aReference.substr (0, aReference.find ('@'));
                const ModelData_Color aColor = SLDRM_ParserHelper::ParseColor (SLDRM_ParserHelper::Text (aProperty.second, "swColor"));
                // emplace does not overwrite, so the first colour listed for a component wins.
                aModel->colors.emplace (aKey, aColor);
            }
        } else if (aChild.first == "swReference") {
            // Only the link is made here; the content of the reference is filled when its own
            // element is pasted.
            const boost::intrusive_ptr<SLDSchema_BaseEntity> anEntity = theContext.GetEntity (SLDRM_ParserHelper::Unsigned (aChild.second, "id"));
            if (SLDSchema_Reference* aReference = dynamic_cast<SLDSchema_Reference*> (anEntity.get())) {
                aModel->references.emplace_back (aReference);
            }
        }
    }
}

template <>
void SLDRM_EntityDriver<SLDSchema_Reference>::Paste (const SLDRM_Tree&                                 theElement,
                                                     const boost::intrusive_ptr<SLDSchema_BaseEntity>& theEntity,
                                                     const SLDRM_ParserContext&                        theContext) const
{
    SLDSchema_Reference* aReference = dynamic_cast<SLDSchema_Reference*> (theEntity.get());
    if (!aReference) {
        return;
    }
    aReference->name            = SLDRM_ParserHelper::Text (theElement, "swName");
    aReference->configurationId = SLDRM_ParserHelper::Unsigned (theElement, "swConfigurationId");
    aReference->componentId     = SLDRM_ParserHelper::Unsigned (theElement, "swID");
    const std::string aHidden   = SLDRM_ParserHelper::Text (theElement, "swHidden");
    // Any text other than exactly "NO" or "YES" leaves the flag as the entity was made with.
    if (aHidden == "NO") {
        aReference->hidden = false;
    } else if (aHidden == "YES") {
        aReference->hidden = true;
    }
    const boost::intrusive_ptr<SLDSchema_BaseEntity> aModel = theContext.GetEntity (SLDRM_ParserHelper::Unsigned (theElement, "swModelRef"));
    if (SLDSchema_Model* aModelEntity = dynamic_cast<SLDSchema_Model*> (aModel.get())) {
        aReference->model = aModelEntity;
    }
    // The numbers are stored without a check of their count; an unreadable text gives an empty
    // list.
    aReference->transform = SLDRM_ParserHelper::ParseNumbers (SLDRM_ParserHelper::Text (theElement, "swTransform"));
}

} // namespace internal
} // namespace velto
