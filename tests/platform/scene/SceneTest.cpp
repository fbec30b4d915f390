/*
 * Builds small scenes in a running engine and checks hook order, JSON templates, deferred scene
 * loads, transform arithmetic, handles and events. Probe is the shared test component: its hooks
 * append to the file-wide list calls, and its described fields can be set from template text. The
 * fixture clears that list before each test, and TakeCalls reads and empties it, so an expectation
 * covers just what happened since the previous one. Much of the engine's work waits for a frame,
 * so where Frames() stands between a request and its check is part of what is tested.
 */
#include "platform/content/Documents.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

std::vector<std::string> calls;

// The gap makes the value of Cross (4) differ from its place in the list (1), so mixing up the two
// would show when a template says "Cross".
enum class Mood { Calm, Cross = 4 };

class Probe final : public Component {
public:
    // The strings given here are the keys that template JSON uses, and SetNumber is listed so that
    // text such as "Left.SetNumber" can bind an event to it.
    void Describe(Fields& fields) override
    {
        fields.Add("number", number);
        fields.Add("mood", mood);
        fields.Add("other", other);
        fields.Add("others", others);
        fields.Add("poked", poked);
        fields.Method("SetNumber", this, &Probe::SetNumber);
    }
    void SetNumber(int value) { number = value; }

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    std::vector<Ref<GameObject>> others;
    BoundEvent<int> poked;

private:
    // The object's name is read when the hook runs, giving entries such as "A.Awake".
    void Note(std::string_view hook) { calls.push_back(fmt::format("{}.{}", ObjectName(), hook)); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

REGISTER_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    void SetUp() override { calls.clear(); }
    // The exchange leaves calls empty, so a hook is reported once and a second call straight after
    // returns an empty string.
    static std::string TakeCalls() { return Strings::Join(std::exchange(calls, {}), " "); }
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const Ref<Probe> probe = Make<Probe>("A");
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnEnable");
    Frames();
    EXPECT_EQ(TakeCalls(), "A.Start A.Update");

    // Switching off and on runs OnDisable and OnEnable but not Awake or Start again. The frame in
    // between adds no Update, and an inactive object is not found by name.
    probe->GetGameObject()->SetActive(false);
    Frames();
    EXPECT_FALSE(GameObject::Find("A"));
    probe->GetGameObject()->SetActive(true);
    Destroy(probe->GetGameObject());
    // Destroy only marks the object: the handle stays live, and the next frame still runs Update
    // before OnDisable and OnDestroy.
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_EQ(TakeCalls(), "A.OnDisable A.OnEnable A.Update A.OnDisable A.OnDestroy");

    // A new object is made so that storage given up by the old one can be used again; the old
    // handle must still read as null and not lead to the newcomer.
    Make<Probe>("TakesTheFreedSlots");
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW(probe->SetNumber(1), std::logic_error);
}

TEST_F(SceneTest, TemplatesInheritNestAndRemapTheirReferences)
{
    // Parameter n defaults to 1, and "Tip" names a child relative to the object that holds the
    // Probe.
    Resources::Define("T/Leaf", R"({"parameters": {"n": 1}, "components": {"Probe": {"number": "${n}", "other": "Tip"}},
        "children": {"Tip": {"components": {"Probe": {}}}, "Spare": {}}})");
    // Left keeps n at 1 while Right overrides it with 7. A path key such as "Right/Tip" amends an
    // inherited child, null removes one, and "@T/Leaf" refers to the template itself instead of a
    // child.
    const Ref<GameObject> tree = Spawn(R"({"name": "Tree",
        "components": {"Probe": {"mood": "Cross", "others": ["Right/Tip", "@T/Leaf"], "poked": "Left.SetNumber"}},
        "children": {"Left": {"extends": "T/Leaf"}, "Right": {"extends": "T/Leaf", "with": {"n": 7}},
            "Right/Tip": {"position": [1, 2]}, "Right/Spare": null}})");

    const Ref<Probe> copy = Instantiate(tree->GetComponent<Probe>());
    const Ref<Transform> right = copy->GetTransform()->Find("Right");
    EXPECT_EQ(copy->ObjectName(), "Tree(Clone)(Clone)");
    EXPECT_EQ(copy->mood, Mood::Cross);
    // Spare was removed by the null, so Tip is the one child left and has index 0.
    EXPECT_EQ(right->ChildCount(), 1);
    EXPECT_EQ(right->GetComponent<Probe>()->number, 7);
    EXPECT_EQ(right->GetComponent<Probe>()->other->GetTransform()->Position2D(), Vec2(1, 2));
    // A reference inside the copied tree must lead to the copy's own Tip, whereas the reference to
    // a template still leads to a template.
    EXPECT_TRUE(copy->others[0] == right->Child(0)->GetGameObject());
    EXPECT_TRUE(copy->others[1]->IsTemplate());

    // The bound event is remapped as well: 42 reaches the copy's Left, and the original's Left
    // keeps its default of 1.
    copy->poked.Raise(42);
    EXPECT_EQ(GameObject::Find("Tree(Clone)(Clone)/Left")->GetComponent<Probe>()->number, 42);
    EXPECT_EQ(tree->GetTransform()->Find("Left")->GetComponent<Probe>()->number, 1);
}

TEST_F(SceneTest, FamiliesMultiplyTheirTables)
{
    // Two tables of two rows give 2 x 2 = 4 combinations; the last joins the last row of each, a =
    // 2 and b = "y".
    const auto rows = Documents::Combinations(Json::Parse(R"([[{"a": 1}, {"a": 2}], [{"b": "x"}, {"b": "y"}]])"));
    ASSERT_EQ(rows.size(), 4u);
    // A string that is nothing but one placeholder takes the value with its type, so "${a}"
    // becomes the number 2, while "${b}${a}" is joined into the text "y2". Keys are substituted
    // too.
    EXPECT_EQ(
        Documents::Substitute(Json::Parse(R"({"${b}": ["${a}", "${b}${a}"]})"), rows[3]).Dump(), R"({"y":[2,"y2"]})");
}

TEST_F(SceneTest, BadTemplatesNameTheFileAndTheKey)
{
    // Each pair holds a template text and a fragment that its error message must contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": )", "parse error"},
        {R"({"components": {"Nonsense": {}}})", "Nonsense"},
        {R"({"components": {"Probe": {"numbr": 1}}})", "numbr"},
        {R"({"components": {"Probe": {"number": "one"}}})", "number"},
        {R"({"components": {"Probe": {"mood": "Glad"}}})", "Glad"},
        {R"({"components": {"Probe": {"other": "Nobody"}}})", "Nobody"},
        {R"({"components": {"Probe": {"poked": ".Dance"}}})", "Dance"},
        {R"({"children": {"A": {"positon": [0, 0]}}})", "positon"},
        {R"({"extends": "T/Bad"})", "extends itself"},
        {R"({"extends": "../../etc/passwd"})", "no such resource"},
    };
    for (const auto& [text, complaint] : cases) {
        // Every text is defined under the same name, replacing the one before. That is also what
        // makes the text extending "T/Bad" refer to itself.
        Resources::Define("T/Bad", text);
        try {
            LoadTemplate("T/Bad");
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("T/Bad: ")) << error.what();
            EXPECT_TRUE(Strings::Contains(error.what(), complaint)) << error.what();
        }
    }
    // The path steps down once and up twice, so it ends above the folder it started from and is
    // refused.
    EXPECT_THROW(Resources::LocateFile("art/../../CMakeLists.txt"), ContentError);
}

TEST_F(SceneTest, SceneLoadsAreDeferredCanBeHeldAndSparePersistentObjects)
{
    Resources::Define("Scenes/One", R"({"children": {"A": {"components": {"Probe": {}}}}})");
    Resources::Define("Scenes/Two", R"({"children": {"B": {}}})");
    const Ref<GameObject> kept = GameObject::Create("Kept");
    const Ref<GameObject> lost = GameObject::Create("Lost");
    DontDestroyOnLoad(kept);
    // The listener belongs to kept, which outlives the load; a listener ends with its owner, so
    // one owned by lost could not report it.
    SceneManager::SceneLoaded.Add(kept, [] { calls.push_back("loaded"); });

    const auto load = SceneManager::LoadScene("One");
    // While activation is held, frames pass without the old scene being torn down, which is why
    // lost is still alive below.
    load->allowSceneActivation = false;
    Frames(2);
    EXPECT_TRUE(lost);
    load->allowSceneActivation = true;
    Frames(2);
    // The loaded event comes after Awake and OnEnable of the new objects but before their first
    // Start.
    EXPECT_EQ(TakeCalls(), "A.Awake A.OnEnable loaded A.Start A.Update");
    EXPECT_TRUE(kept && !lost && load->isDone);

    const Log::Capture log;
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    // A scene that does not exist is logged as an error, not thrown, and the objects already
    // present stay.
    SceneManager::LoadScene("Missing");
    Frames();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Scenes/Missing"));
    EXPECT_TRUE(GameObject::Find("A") && GameObject::Find("B"));
    SceneManager::UnloadScene("Two");
    Frames();
    EXPECT_TRUE(GameObject::Find("A") && !GameObject::Find("B"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenBelowAFlatMirroredParent)
{
    const Ref<Transform> parent = GameObject::Create("Parent")->GetTransform();
    // The mirrored x and zero z leave the parent without an invertible 3D matrix. The child must
    // still keep its world pose: against a parent x scale of -2 it needs a local x scale of -0.5
    // to stay at 1. Its angle stays 400 and is not wrapped to 40.
    parent->SetPositionAndAngle({3, 4}, 90);
    parent->SetLocalScale(Vec3(-2, 2, 0));
    const Ref<Transform> child = GameObject::Create("Child")->GetTransform();
    child->SetPositionAndAngle({5, 5}, 400);
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), {5, 5}), 1e-5f);
    EXPECT_FLOAT_EQ(child->Angle(), 400);
    EXPECT_EQ(Vec2(child->LossyScale()), Vec2(1, 1));
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, APositionReadBeforeTheWorldMatrixIsTheMatrixsOwnAndOnlyScalesMoveTheScaleVersion)
{
    const Ref<Transform> top = GameObject::Create("Top")->GetTransform();
    top->SetLocalEulerAngles(Vec3(10.0f, 20.0f, 37.0f));
    top->SetLocalPosition(Vec3(3.3f, -4.1f, 0.7f));
    top->SetLocalScale(Vec3(-1.7f, 2.3f, 0.9f));
    const Ref<Transform> middle = GameObject::Create("Middle")->GetTransform();
    middle->SetParent(top, Keep::LocalPose);
    middle->SetLocalPosition(Vec3(0.7f, 1.9f, 0.3f));
    const Ref<Transform> child = GameObject::Create("Child")->GetTransform();
    child->SetParent(middle, Keep::LocalPose);
    // The changes touch the child, its parent and its grandparent in turn, and they build on one
    // another.
    const std::function<void()> changes[] = {
        [&] { child->SetLocalPosition(Vec3(1.1f, -2.9f, 0.5f)); },
        [&] { middle->SetLocalAngle(-71.3f); },
        [&] {
            top->SetPositionAndAngle({-8.2f, 6.6f}, 123.4f);
        },
        [&] {
            child->SetPositionAndAngle({0.1f, 0.2f}, 5.0f);
        },
    };
    for (const auto& change : changes) {
        change();
        // The position has to be read before LocalToWorld, while no matrix has been asked for
        // since the change. The match is exact, without tolerance, and must hold again once the
        // matrix has been read.
        const Vec3 early = child->Position();
        EXPECT_EQ(early, Vec3(child->LocalToWorld()[3]));
        EXPECT_EQ(child->Position(), early);
    }

    // A joint's anchors follow the lossy scale, which only a scale or a parent on the way up changes.
    std::uint32_t seen = child->ScaleVersion();
    // Tells whether the version differs from the one last seen, and remembers the new one, so each
    // call covers the steps since the previous call.
    const auto scaleMoved = [&] {
        const std::uint32_t now = child->ScaleVersion();
        return std::exchange(seen, now) != now;
    };
    top->SetPositionAndAngle({1.0f, 2.0f}, 5.0f);
    child->SetLocalPosition(Vec3(4.0f, 4.0f, 0.0f));
    EXPECT_FALSE(scaleMoved());
    top->SetLocalScale(3.0f);
    EXPECT_TRUE(scaleMoved());
    // The child itself is untouched, but it loses top's scale of 3 from its chain.
    middle->SetParent(nullptr);
    EXPECT_TRUE(scaleMoved());
    child->SetLocalScale(Vec2(2.0f, 1.0f));
    EXPECT_TRUE(scaleMoved());
    // Setting the scale it already has must not count as a change.
    child->SetLocalScale(Vec2(2.0f, 1.0f));
    EXPECT_FALSE(scaleMoved());
}

TEST_F(SceneTest, APoseSetBelowAParentAfterItOrOneAboveItChangesIsTheSameAsPositionAndAngleSetApart)
{
    const Ref<Transform> top = GameObject::Create("Top")->GetTransform();
    const Ref<Transform> parent = GameObject::Create("Parent")->GetTransform();
    parent->SetParent(top, Keep::LocalPose);
    parent->SetLocalPosition(Vec3(0.4f, -1.3f, 0.25f));
    // Two links of a rope: one set both at once, as the physics writes a body back, the other in two calls.
    const Ref<Transform> link = GameObject::Create("Link")->GetTransform();
    link->SetParent(parent, Keep::LocalPose);
    const Ref<Transform> apart = GameObject::Create("Apart")->GetTransform();
    apart->SetParent(parent, Keep::LocalPose);
    const Ref<Transform> other = GameObject::Create("Other")->GetTransform();
    // The first entry changes nothing and gives the plain case. After the reparenting, top is no
    // longer above the links and other takes its place.
    const std::function<void()> changes[] = {
        [] {},
        [&] { parent->SetLocalAngle(33.0f); },
        [&] {
            top->SetPositionAndAngle({-2.5f, 7.25f}, -61.0f);
        },
        [&] { top->SetLocalScale(Vec3(-1.5f, 2.0f, 1.0f)); },
        [&] { parent->SetLocalPosition(Vec3(2.0f, 0.5f, -0.75f)); },
        [&] { parent->SetParent(other, Keep::LocalPose); },
        [&] { other->SetLocalEulerAngles(Vec3(0.0f, 0.0f, 12.5f)); },
        [&] { parent->SetLocalScale(Vec3(1.0f, -3.0f, 1.0f)); },
    };
    float degrees = 10.0f;
    for (const auto& change : changes) {
        change();
        // The first pass sets a pose right after the change, the second with nothing above the
        // links changed since. Degrees run from 27.5 to 290 over the 16 passes, so no pose
        // repeats.
        for (int i = 0; i < 2; ++i) {
            degrees += 17.5f;
            const Vec2 position(3.0f - degrees * 0.01f, 1.0f + degrees * 0.02f);
            link->SetPositionAndAngle(position, degrees);
            apart->SetPosition(position);
            apart->SetAngle(degrees);
            // Equality is exact, so both routes must round alike, not merely come close.
            EXPECT_EQ(link->LocalPosition(), apart->LocalPosition()) << degrees;
            EXPECT_EQ(link->LocalAngle(), apart->LocalAngle()) << degrees;
        }
    }
}

/// An interface that lies away from the start of the object that implements it.
class Counted {
public:
    virtual ~Counted() = default;
    virtual int Count() const = 0;
};

// Counted is the second base, so converting a Component pointer to it has to move the address.
class CountedProbe final : public Component, public Counted {
public:
    int Count() const override { return 7; }
};

TEST_F(SceneTest, AHandleAsAnotherTypeIsItsTargetWhileItIsOneAndLives)
{
    const Ref<CountedProbe> counted = Make<CountedProbe>();
    const Ref<Component> probe = Make<Probe>();
    const Ref<Component> transform = probe->GetTransform();
    // Asked twice, since the second answer of each kind comes from what the first kept.
    for (int round = 0; round < 2; ++round) {
        // The static_cast gives the correctly moved address; a handle that merely reused the
        // Component address would fail here.
        EXPECT_EQ(Ref<Component>(counted).As<Counted>().Get(), static_cast<Counted*>(counted.Get()));
        EXPECT_EQ(Ref<Component>(counted).As<Counted>()->Count(), 7);
        EXPECT_FALSE(probe.As<Counted>());
        EXPECT_EQ(probe.As<Probe>(), probe);
        EXPECT_FALSE(transform.As<Probe>());
        EXPECT_EQ(transform.As<Transform>(), transform);
    }
    // The transform belongs to the same object and dies with it, so an answer kept from the rounds
    // above must not be given for either handle.
    DestroyImmediate(probe->GetGameObject());
    EXPECT_FALSE(probe.As<Probe>());
    EXPECT_FALSE(transform.As<Transform>());
}

TEST_F(SceneTest, ListenersEndWithTheirOwnerAndMayChangeDuringARaise)
{
    Event<int> event;
    const Ref<Probe> first = Make<Probe>();
    const Ref<Probe> removed = Make<Probe>();
    const Ref<Probe> destroyed = Make<Probe>();
    // Runs in the middle of a raise and changes the listeners behind it: the removed and the
    // destroyed one must not be called, and the added one waits for the next raise. It runs again
    // on the second raise, when removed has no listener left and destroyed is already dead.
    event.Add(first, [&] {
        event.Remove(removed, &Probe::SetNumber);
        event.Add(first, &Probe::SetNumber);
        DestroyImmediate(destroyed);
    });
    event.Add(removed, &Probe::SetNumber);
    event.Add(destroyed, [] { ADD_FAILURE(); });

    event.Raise(1);
    // Still 0, because SetNumber was added during this raise; the next raise calls it with 2.
    EXPECT_EQ(first->number, 0);
    event.Raise(2);
    EXPECT_EQ(first->number, 2);
    EXPECT_EQ(removed->number, 0);
}

} // namespace
} // namespace tarnwick
