#ifndef _IFCG_SoundFaceMemo_HeaderFile
#define _IFCG_SoundFaceMemo_HeaderFile

#include <Base_HandledObject.hxx>
#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <mutex>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! The answers of the kernel's check of the face of each profile of one
//! file: items that many products share are converted for each of them (a
//! bolt's extrusion of one file 222 times), and the face of one profile
//! entity is the same each time. Drivers on several threads may look up
//! and store at once.
class VELTO_EXPORT IFCG_SoundFaceMemo
{
public:
    //! Whether the answer for theProfile is stored; then theIsSound.
    bool Find (const Base_HandledObject* theProfile, bool& theIsSound) const;

    //! Keeps theIsSound for theProfile; the first answer stored stays.
    void Store (const Base_HandledObject* theProfile, bool theIsSound);

private:
    //! Keyed by the profile entities, each held: a read that lets a body's
    //! entities go once it is converted must not hand a later profile
    //! made at the same address this one's answer.
    typedef std::pair<boost::intrusive_ptr<Base_HandledObject>, bool> Answer;
    std::unordered_map<const Base_HandledObject*, Answer> myAnswers;
    mutable std::mutex                                    myMutex;
};

} // namespace internal
} // namespace velto

#endif
