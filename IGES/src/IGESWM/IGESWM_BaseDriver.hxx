#ifndef _IGESWM_BaseDriver_HeaderFile
#define _IGESWM_BaseDriver_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <cstdint>
#include <string>

namespace velto {
namespace internal {

class IGESWM_FormatterContext;
class IGESWM_FreeFormatter;

//! The formatted text of one entity.
class VELTO_EXPORT EntityFormatResult
{
public:
    typedef Base_String::StringType StringType;

    //! Both texts empty.
    EntityFormatResult();

    //! Reserves the room of both texts. Done where the entity is formatted,
    //! so that a file's worth of results is not allocated on one thread.
    void Reserve();

public:
    StringType directoryEntry; //!< both records, without the Parameter Data pointer of the first
    StringType parameterData;  //!< whole lines of 72 columns: 64 of data, 8 of Directory Entry pointer
    int64_t    lineCount;      //!< lines of parameterData
    bool       isFailed;       //!< the entity could not be written as it is
};

//! The writer of one entity class. Paste writes what every entity shares
//! (the type number, the property pointers, the two Directory Entry
//! records); DoPasteParameterData, generated from the schema for every
//! class, writes the entity's own parameters.
class VELTO_EXPORT IGESWM_BaseDriver
{
public:
    typedef Base_String::StringType StringType;

    virtual ~IGESWM_BaseDriver();

    //! Whether theEntity is of the class this driver writes: keys of forms
    //! outside 0-99 meet those of the neighbouring types.
    virtual bool Writes (const IGESSchema_BaseEntity& theEntity) const = 0;

    //! Writes the entity's own parameters; throws Base_Exception, with the
    //! reason, for an entity whose lists disagree with each other so that
    //! no reader could follow the counts.
    virtual void DoPasteParameterData (const IGESSchema_EntityPtr&  theEntity,
                                       IGESWM_FreeFormatter&        theFormatter,
                                       const IGESWM_FormatterContext& theContext) const = 0;

    //! Formats theEntity, written with the Directory Entry sequence number
    //! theNumber, into theResult; returns its number of Parameter Data
    //! lines. An entity that cannot be written gets a well-formed pair and a
    //! record of its type number only, an error is logged and theResult is
    //! marked failed.
    int Paste (const IGESSchema_EntityPtr& theEntity,
               EntityFormatResult&         theResult,
               unsigned long               theNumber,
               IGESWM_FormatterContext&    theContext) const;

    //! What an entity without a writer gets: the pair and the type number.
    static int PasteTypeOnly (const IGESSchema_EntityPtr& theEntity,
                              EntityFormatResult&         theResult,
                              unsigned long               theNumber,
                              IGESWM_FormatterContext&    theContext);

    //! The label field and subscript that read back as theLabel: a label of
    //! more than 8 characters that ends in digits keeps up to 8 leading
    //! characters and gives the rest (no leading zero, at most 8 digits) to
    //! the subscript; any other is cut to 8 characters.
    static void SplitLabel (const StringType& theLabel, StringType& theField, uint64_t& theSubscript);

protected:
    //! Stops the writing of the entity with theReason.
    [[noreturn]] static void Refuse (const std::string& theReason);

    //! Element theCursor of theList, the cursor moved on; refuses the entity
    //! past the end of the list.
    template <typename List>
    static const typename List::value_type& Element (const List& theList, size_t& theCursor, const char* theName)
    {
        if (theCursor >= theList.size()) {
            Refuse (std::string (theName) + " holds " + std::to_string (theList.size())
                    + " elements, fewer than its counts call for");
        }
        return theList[theCursor++];
    }

    //! Element theIndex of theList, which must exist.
    template <typename List>
    static const typename List::value_type& RowOf (const List& theList, size_t theIndex, const char* theName)
    {
        size_t aCursor = theIndex;
        return Element (theList, aCursor, theName);
    }

    //! Refuses the entity when its list theName is not used up.
    static void CheckUsed (size_t theCursor, size_t theSize, const char* theName);

    //! theValue, refused when below theMinimum.
    static int64_t CheckCount (int64_t theValue, int64_t theMinimum, const char* theName);

private:
    static void PasteDirectoryEntry (const IGESSchema_EntityPtr& theEntity,
                                     EntityFormatResult&         theResult,
                                     unsigned long               theNumber,
                                     IGESWM_FormatterContext&    theContext);
};

} // namespace internal
} // namespace velto

#endif
