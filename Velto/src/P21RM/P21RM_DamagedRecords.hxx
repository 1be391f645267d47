#ifndef _P21RM_DamagedRecords_HeaderFile
#define _P21RM_DamagedRecords_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <P21RM_ParserContext.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class P21Base_Model;

//! The records of one read that damage cost: left out because they did not
//! parse or their type name is no keyword (bytes a damaged file put there),
//! or read although their parameters do not stand where their type's do
//! (fewer or more of them, and values that do not fit the attributes where
//! they stand: a string that swallowed its neighbours, say).
//!
//! Such a record is a loss the user must hear of, at ERROR, when what the
//! model keeps needed it: when it is, or a record that refers to it is, of
//! a kind the reader's criterion names (products, representations,
//! relations, ...). Otherwise it is told at WARNING, or, for a record that
//! did not parse, by its own warning alone.
//!
//! Records are noted from the parser's threads; the references that name a
//! record left out are noted while the records are filled, each with the
//! record being filled on that thread (SetFilling). What is told does not
//! hang on the order of the threads: the records by number, and for each the
//! referrer of the lowest number among those the criterion names (else
//! among all).
class VELTO_EXPORT P21RM_DamagedRecords
{
public:
    typedef std::function<bool (const P21Schema_BaseEntity&)> Criterion;

    enum Damage
    {
        Damage_NotParsed, //!< left out: the record does not parse
        Damage_TypeName,  //!< left out: its type name is no keyword
        Damage_Fewer,     //!< read: fewer parameters than its type, misplaced values
        Damage_More       //!< read: more parameters than its type, misplaced values
    };

    //! Tells what needed a damaged record: the kinds whose loss costs the
    //! model content. Without one, nothing is told at ERROR.
    void SetCriterion (const Criterion& theCriterion) { myCriterion = theCriterion; }

    //! A record left out (Damage_NotParsed or Damage_TypeName) with the
    //! keyword it stood under (any bytes; told escaped).
    void AddLost (uint64_t theNumber, Damage theDamage, const char* theKeyword, size_t theLength);

    //! A record read although its parameters are misplaced.
    void AddShifted (uint64_t theNumber, const P21Schema_BaseEntity* theEntity, const P21RM_BaseDriver* theDriver, bool theIsFewer);

    //! A record read although a reference of it is malformed (a "#"
    //! followed by no unsigned integer, "#0", or a record of a type that
    //! cannot stand there, theTarget: theKind as
    //! P21RM_ParserHelper::ReferenceDamage; read as unset): theAt points at it
    //! in the record's compact parameter text, from theParameters up to
    //! theEnd, of which the attribute that holds it is named.
    void AddMalformed (uint64_t                    theNumber,
                       const P21Schema_BaseEntity* theEntity,
                       const P21RM_BaseDriver*     theDriver,
                       const char*                 theParameters,
                       const char*                 theEnd,
                       const char*                 theAt,
                       const P21RM_DriverTable&    theDrivers,
                       int                         theKind   = 0,
                       const P21Schema_BaseEntity* theTarget = nullptr);

    //! The record being filled on this thread, the referrer of the references
    //! that fail while it is read.
    static void SetFilling (uint64_t theNumber, const P21Schema_BaseEntity* theEntity, const P21RM_BaseDriver* theDriver);

    //! The number of the record being filled on this thread; 0 for none.
    static uint64_t FillingNumber();

    //! A reference of the record being filled on this thread to theNumber,
    //! which names no entity of the model: noted when a record left out
    //! holds that number. Any thread, once the records are all registered.
    void NoteReference (uint64_t theNumber);

    //! Whether a record left out holds theNumber.
    bool IsLost (uint64_t theNumber) const { return myLost.count (theNumber) != 0; }

    //! Whether any record was noted.
    bool IsEmpty() const { return myLost.empty() && myShifted.empty() && myMalformed.empty(); }

    //! Tells the records noted, by number, the first few of each kind and
    //! then how many there are, at ERROR when a loss is among them; a loss
    //! takes the place of a harmless record among the few. theModel is
    //! walked for the records that refer to those read with misplaced
    //! parameters. True when any was a loss.
    bool Tell (const P21Base_Model& theModel, const P21RM_DriverTable& theDrivers) const;

    //! theText with its bytes outside printable ASCII (and backslashes) as
    //! "\xNN", at most theMax bytes of it: a damaged name copied as it
    //! stands would garble the console.
    static std::string Escaped (const char* theText, size_t theLength, size_t theMax = 80);

private:
    //! A record that refers to a damaged one.
    struct Referrer
    {
        uint64_t                Number = 0;
        const P21RM_BaseDriver* Driver = nullptr;
        bool                    IsNeeded = false; //!< of a kind the criterion names
    };

    struct Lost
    {
        Damage      Kind;
        std::string Keyword; //!< escaped
        Referrer    By;
    };

    struct Shifted
    {
        const P21Schema_BaseEntity* Entity;
        const P21RM_BaseDriver*     Driver;
        bool                        IsFewer;
    };

    struct Malformed
    {
        const P21Schema_BaseEntity* Entity;
        const P21RM_BaseDriver*     Driver;
        std::string                 Attribute; //!< as AttributeAt names it
        std::string                 Token;     //!< escaped
        int                         Kind;      //!< P21RM_ParserHelper::ReferenceDamage
        const P21Schema_BaseEntity* Target;    //!< the record of the other type
    };

    //! Keeps theCandidate in theKept when it is needed and theKept is not,
    //! or when it has the lower number among equals.
    static void KeepReferrer (Referrer& theKept, const Referrer& theCandidate);

    //! "its attribute NAME" (or "its attribute 3" where the schema's table
    //! names none; "a list of its attribute NAME" inside the parameter) of
    //! the attribute whose parameter holds theAt, in the parameter text of a
    //! record read through theDriver; for a complex instance, followed by
    //! "of its part KEYWORD".
    static std::string AttributeAt (const P21RM_BaseDriver* theDriver,
                                    const char*             theParameters,
                                    const char*             theEnd,
                                    const char*             theAt,
                                    const P21RM_DriverTable& theDrivers);

    //! "#n (KEYWORD)" of a record read through theDriver.
    static std::string Named (uint64_t theNumber, const P21RM_BaseDriver* theDriver, const P21RM_DriverTable& theDrivers);

private:
    Criterion                    myCriterion;
    mutable std::mutex           myMutex;
    std::map<uint64_t, Lost>     myLost;
    std::map<uint64_t, Shifted>  myShifted;
    std::map<uint64_t, Malformed> myMalformed;
};

} // namespace internal
} // namespace velto

#endif
