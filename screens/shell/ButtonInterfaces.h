#pragma once
// The heads-up button operations that a scene state (or a screen controller)
// may implement; the interface root forwards a tap to the presented state
// when it implements the button's interface.
class IBack {
  public:
    virtual ~IBack() = default;
    virtual void OnBackBtnTap() = 0;
};

class IInvite {
  public:
    virtual ~IInvite() = default;
    virtual void OnInviteBtnTap() = 0;
};

class IShuffle {
  public:
    virtual ~IShuffle() = default;
    virtual void OnShuffleBtnTap() = 0;
};

class IHint {
  public:
    virtual ~IHint() = default;
    virtual void OnHintBtnTap() = 0;
};

class IFan {
  public:
    virtual ~IFan() = default;
    virtual void OnFanBtnTap() = 0;
};

class IVideo {
  public:
    virtual ~IVideo() = default;
    virtual void OnVideoBtnTap() = 0;
};

class IDic {
  public:
    virtual ~IDic() = default;
    virtual void OnDictionaryBtnTap() = 0;
};

class IBonusWords {
  public:
    virtual ~IBonusWords() = default;
    virtual void OnBonusWordBtnTap() = 0;
};
