#ifndef _IGESRM_BaseDriver_HeaderFile
#define _IGESRM_BaseDriver_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <boost/utility/string_view.hpp>

namespace velto {
namespace internal {

class IGESRM_ParserContext;

//! The reader of one entity class: makes its empty entities and fills them
//! from their Directory Entry and Parameter Data. Readers hold no state, so
//! one reader serves any number of threads.
class VELTO_EXPORT IGESRM_BaseDriver
{
public:
    typedef Base_String::StringType StringType;

    virtual ~IGESRM_BaseDriver();

    //! A new entity of the class with its defaults; reference count 1.
    virtual IGESSchema_EntityPtr NewEmpty() const = 0;

    //! Fills theEntity from its two Directory Entry records (160 columns)
    //! and from the Parameter Data text, which the reader consumes.
    virtual void Paste (const char*                 theDirectoryEntry,
                        boost::string_view&         theParameterText,
                        IGESSchema_EntityPtr&       theEntity,
                        const IGESRM_ParserContext& theContext) const = 0;

    //! Fills theEntity from the whole of theParameterData.
    void Paste (const char*                 theDirectoryEntry,
                const StringType&           theParameterData,
                IGESSchema_EntityPtr&       theEntity,
                const IGESRM_ParserContext& theContext) const;
};

} // namespace internal
} // namespace velto

#endif
