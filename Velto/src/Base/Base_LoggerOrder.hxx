#ifndef _Base_LoggerOrder_HeaderFile
#define _Base_LoggerOrder_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class Base_LoggerAppenderManager;
class Base_LoggerEvent;

//! Puts the messages of one concurrent step in the order of its elements,
//! the order a run on one thread gives, whatever thread finishes first.
//! While a Slot lives, what its thread logs is kept in the buffer of that
//! element; the buffers go out in element order as soon as every element
//! before them is done, and all that is left goes out when the step ends,
//! also after an exception or a cancel. The element at the head goes out
//! at once, so a step's first element is never held back. A step started
//! inside an element of another one goes out into that element's buffer.
class VELTO_EXPORT Base_LoggerOrder
{
public:
    //! One element of the step, for the lifetime of the object, on the
    //! thread that creates it.
    class VELTO_EXPORT Slot
    {
    public:
        Slot (Base_LoggerOrder& theOrder, size_t theIndex);
        ~Slot();

        Slot (const Slot&) = delete;
        Slot& operator= (const Slot&) = delete;

    private:
        friend class Base_LoggerOrder;

        Base_LoggerOrder& myOrder;
        size_t            myIndex;
        Slot*             myPrevious;
    };

    //! A step of theCount elements, a part of the element the calling
    //! thread is in, if any.
    explicit Base_LoggerOrder (size_t theCount);

    //! As above; when theIsHeld, nothing goes out before the step ends, not
    //! even the head's messages, so that Drop can still take them back: an
    //! attempt whose result may be thrown away and made again.
    Base_LoggerOrder (size_t theCount, bool theIsHeld);
    ~Base_LoggerOrder();

    //! Forgets what the elements of a held step kept, and what they log
    //! until the step ends: the messages of an attempt whose result is not
    //! used.
    void Drop();

    Base_LoggerOrder (const Base_LoggerOrder&) = delete;
    Base_LoggerOrder& operator= (const Base_LoggerOrder&) = delete;

    //! Keeps theEvent for theManager when the calling thread is in an
    //! element of a step; false when it is not (the event is to go out now).
    static bool Keep (const Base_LoggerAppenderManager& theManager, const std::shared_ptr<Base_LoggerEvent>& theEvent);

private:
    typedef std::pair<const Base_LoggerAppenderManager*, std::shared_ptr<Base_LoggerEvent>> Record;

    void Add (size_t theIndex, const Record& theRecord);
    void Done (size_t theIndex);
    //! Hands on the buffer of theIndex; the lock is held.
    void Send (size_t theIndex);
    void Deliver (const Record& theRecord) const;

    Slot* const                      myParent;
    std::mutex                       myMutex;
    std::vector<std::vector<Record>> myBuffers;
    std::vector<bool>                myIsDone;
    size_t                           myHead = 0; //!< every element before it is done and sent
    const bool                       myIsHeld;
    bool                             myIsDropped = false;
};

} // namespace internal
} // namespace velto

#endif
