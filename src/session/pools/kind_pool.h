/*
 * Builds one pool object per session from a template, gives it a child element for each kind, and
 * routes static calls to the element of the kind asked for. Init has to run before items can be
 * had; Get and Return then find the element in _poolDict, and the element manages the stock
 * itself. Release empties the elements and forgets the object, after which Init can build a new
 * one.
 */
#pragma once

#include <map>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "session/pools/object_pool_element.h"

namespace Tarnwick {

/// What the three pools share: one object for the session, holding an element for each kind that its template lists.
///
/// `Pool` supplies `NAME`, `PATH_NAME`, `ELEMENT_PATH_FORMAT` and `Kinds()`. While the object is absent, `Get` gives
/// none and `Return` does nothing.
template <class Pool, class Kind, class Element>
class KindPool : public Engine::Component {
public:
    using Item = typename Element::Item;

    static void Init() {
        if (Instance()) {
            Engine::Log::Info(Engine::Text::Format("[{0}] - [Init] 이미 인스턴스 존재합니다.", Pool::NAME));
            return;
        }
        const std::string path = Engine::Text::Format("{0}/{1}", Pool::PATH_NAME, Pool::NAME);
        const Pool* prefab = Engine::Resources::LoadTemplate<Pool>(path);
        if (!prefab) {
            Engine::Log::Error(
                Engine::Text::Format("[{0}] - [Init] prefab이 존재하지 않습니다. Path : {1}", Pool::NAME, path));
            return;
        }
        // The reference is stored before OnInit runs, so a pool whose OnInit stops early still
        // counts as present and serves the kinds it has.
        Instance() = Engine::Instantiate(*prefab);
        Instance()->OnInit();
    }

    static void Release() {
        if (!Instance()) {
            Engine::Log::Info(Engine::Text::Format("[{0}] - [Release] 인스턴스 존재하지 않습니다.", Pool::NAME));
            return;
        }
        for (const auto& [kind, element] : Instance()->_poolDict) element->Release();
        Instance()->_poolDict.clear();
        Instance() = nullptr;
    }

    /// An active item, where it was last left.
    static Item* Get(Kind type) {
        Element* element = FindElement(type, "OnGet");
        return element ? element->Get() : nullptr;
    }

    static void Return(Kind type, Item* obj) {
        if (Element* element = FindElement(type, "OnReturn"); element && obj) element->Return(*obj);
    }

private:
    // Nested in the template, so each concrete pool has its own type here, and with it its own
    // global slot.
    struct Session {
        Engine::Ref<Pool> instance;
    };

    static Engine::Ref<Pool>& Instance() { return Engine::Global<Session>().instance; }

    static Element* FindElement(Kind type, std::string_view operation) {
        // An absent pool is passed over silently, while a kind without an element is logged.
        if (!Instance()) return nullptr;
        const auto found = Instance()->_poolDict.find(type);
        if (found == Instance()->_poolDict.end()) {
            Engine::Log::Error(Engine::Text::Format("[{0}] - [{1}] {2}에 해당하는 element가 존재하지 않습니다.",
                                                    Pool::NAME, operation, type));
            return nullptr;
        }
        return found->second;
    }

    void OnInit() {
        for (const Kind kind : static_cast<const Pool&>(*this).Kinds()) {
            // For UIPool and the kind Pool_Damage this gives Pool/UI/Pool_Damage.
            const std::string path = Engine::Text::Format(Pool::ELEMENT_PATH_FORMAT, Pool::PATH_NAME, kind);
            const Element* prefab = Engine::Resources::LoadTemplate<Element>(path);
            // A missing template ends the loop: if the second of three fails, only the first kind
            // can be served.
            if (!prefab) {
                Engine::Log::Error(
                    Engine::Text::Format("[{0}] - [OnInit] prefab이 존재하지 않습니다. Path : {1}", Pool::NAME, path));
                return;
            }
            Element* element = Engine::Instantiate(*prefab, &GetTransform());
            // Until its own Init has run, an element has no stock and its Get returns null.
            element->Init();
            _poolDict.emplace(kind, element);
        }
        Engine::Log::Info(Engine::Text::Format("[{0}] - Init {1}개 완료", Pool::NAME, _poolDict.size()));
    }

    std::map<Kind, Engine::Ref<Element>> _poolDict;
};

}  // namespace Tarnwick
