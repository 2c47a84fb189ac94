#!/usr/bin/env python3
"""Moves the game state's fields into their groups in the code that reads them.

GameState keeps its fields in groups by how long they live (options, table,
round, bank). This rewrites every access of a grouped field through a game
state, `st.Bet` or `state->Bet`, into its group, `st.round.Bet`, and every
member pointer `&GameState::Bet` into `&GameState::Round::Bet`.

A game state is reached as `st` (also `game.st`, `game_->st`, `t.st()`), or by
any name a file declares as a GameState reference or pointer (`GameState& s`,
`const GameState* state`, `std::unique_ptr<GameState> gs`, `auto& s =
game.st;`), or through a `using X = GameState;` alias. Running it again
changes nothing: a grouped access is not matched again. Left to the hand:
member pointer types (`bool GameState::*` becomes `bool GameState::Options::*`;
the compiler names each one) and accesses through `(*state).Bet`.

    tools/refactor/group-game-state.py [folder or file ...]

With no arguments it rewrites src, tests, bench, tools and fuzz of the repository.
The files it changes are put through clang-format (the tree's .clang-format),
as the longer names may need their lines wrapped again.
"""

import pathlib
import re
import shutil
import subprocess
import sys

GROUPS = {
    "options": (
        "Options",
        """TrainingMode BasicStrategy AgentChar HouseRules GameOptions CountingMode
        CountingSystem Debug PlaySet ColorStatus ShowPlayValues LoggingMode
        Tours Colors Resolution NoSoundCard NoCurrentPlayer
        HardTable SoftTable PairsTable CountValues StartCount
        DecimalSeparator CurrencySymbol""",
    ),
    "table": (
        "Table",
        """NumDecks NumPlayers DeckBack DealSpeed TableMin TableMax BetIncrement
        Sounds WinLoseSounds ToughHands ShowHandTotals ShufflePointText Music
        MusicFile MusicPause RandomizeTracks LetItRide LeaveCardsOnTable
        HideBlackJackMessages WindowState MusicTracks
        LongPause MediumPause ShortPause ShufflePoint""",
    ),
    "round": (
        "Round",
        """DealerHand PlayerHands PlayerHand BettedChips InsuranceChips
        HandInProgress BetPlaced Bet PreviousBet InsuranceTaken InsuranceBet
        SideBetAmount SideBetSettledAmount DealerPlaying DealerHasBlackJack
        CurrentHand PlayRefused SkipAdviceOnce SkipFinishHandQuestion AutoDealing
        CorrectPlay ClearFeltOnRepaint DrawingChips ChipsLeftOnFelt CardOnChipArea""",
    ),
    "bank": (
        "Bank",
        """TableBalance CurrentBalance CurrentStake HandsWon HandsPushed HandsLost""",
    ),
}

FIELD_GROUP = {field: group for group, (_, fields) in GROUPS.items() for field in fields.split()}
FIELDS = "|".join(sorted(FIELD_GROUP, key=len, reverse=True))
SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}

# The names a file gives a game state: references, pointers, objects, smart
# pointers, and aliases of the type.
DECLARED = re.compile(r"\bGameState\s*(?:const\s*)?(?:[&*]+\s*|\s+)(?:const\s+)?(\w+)|\bGameState\s*>\s*[&*]?\s*(\w+)")
NOT_NAMES = {"operator", "const", "final"}
# A name bound to a state reached as above: `auto& s = game.st;`.
BOUND = re.compile(r"\bauto\s*(?:const\s*)?[&*]+\s*(\w+)\s*=\s*[^;]*\bst(?:\(\))?\s*;")
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?(?:vd::)?GameState\s*;")


def InGroup(field):
    return FIELD_GROUP[field] + "." + field


def Rewrite(text):
    names = {"st"} | set(BOUND.findall(text))
    names |= {name for found in DECLARED.findall(text) for name in found if name} - NOT_NAMES
    receivers = "|".join(sorted(names, key=len, reverse=True))
    # st.Bet, st->Bet, st().Bet, s.Bet: a name of its own, not a member
    # reached through something else (x.s.Bet stays; x.st.Bet is below).
    field = r"(?P<field>" + FIELDS + r")\b(?!\s*\()"
    access = re.compile(r"(?<![\w.>:])(?P<name>" + receivers + r")(?P<call>\(\))?(?P<op>\s*(?:\.|->)\s*)" + field)
    text = access.sub(lambda m: m.group(0)[: -len(m.group("field"))] + InGroup(m.group("field")), text)
    # Member chains ending in `.st` or `->st` (game.st.Bet, game_->st.Bet).
    chained = re.compile(r"(?:\.|->)st(?:\(\))?\s*(?:\.|->)\s*" + field)
    text = chained.sub(lambda m: m.group(0)[: -len(m.group("field"))] + InGroup(m.group("field")), text)

    types = {"GameState"} | set(ALIAS.findall(text))
    for type_name in types:
        pointer = re.compile(r"\b" + type_name + r"::(?P<field>" + FIELDS + r")\b")
        text = pointer.sub(lambda m: type_name + "::" + GROUPS[FIELD_GROUP[m.group("field")]][0] + "::" + m.group("field"), text)
    return text


def Files(arguments):
    root = pathlib.Path(__file__).resolve().parents[2]
    places = [pathlib.Path(a) for a in arguments] or [root / d for d in ("src", "tests", "bench", "tools", "fuzz")]
    for place in places:
        if place.is_file():
            yield place
        elif place.is_dir():
            yield from (p for p in sorted(place.rglob("*")) if p.suffix in SUFFIXES and p.is_file())


def main(arguments):
    changed = []
    for path in Files(arguments):
        text = path.read_text(encoding="utf-8")
        rewritten = Rewrite(text)
        if rewritten != text:
            path.write_text(rewritten, encoding="utf-8")
            changed.append(path)
            print(path)
    formatter = shutil.which("clang-format")
    if changed and formatter:
        subprocess.run([formatter, "-i", *map(str, changed)], check=True)
    elif changed:
        print("clang-format not found: the rewritten files are not formatted", file=sys.stderr)
    print(f"{len(changed)} files rewritten", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
